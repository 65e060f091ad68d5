#pragma once

#include <QString>

// The folders of this clone: the checkout, its test pictures and the built programs. Defined in
// a source written at configure time, the only object that names them, so every other test object
// is the same for every clone and served from the compiler cache.
namespace test {

QString sourceDir();
QString testdataDir();
QString binDir();

}  // namespace test
