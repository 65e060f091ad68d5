#pragma once

#include <QString>

// The embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069) that reorder the
// text around them: in outside text they can make "fdp.exe" read as "exe.pdf".
namespace BidiControls {

bool isControl(char32_t c);
// Each control written as its code point, such as "<U+202E>", so that it shows and reorders nothing.
QString visible(const QString& text);

}  // namespace BidiControls
