#pragma once

#include <QDir>
#include <QString>

// A copy saved into a folder of the user's that never replaces a file there.
namespace SavedCopy {

// Copies the file into the folder under the name, or, when the name is taken, under the first
// free one of name_1, name_2... (the number before the extension). Answers the path written,
// empty when nothing could be.
QString copyInto(const QString& file, const QDir& folder, const QString& name);

}  // namespace SavedCopy
