#pragma once

#include <QDir>
#include <QString>

// A copy saved into a folder of the user's that never replaces a file there. It is made as any
// new file of the user's is, not with the permissions of the private file it comes from.
namespace SavedCopy {

// Copies the file into the folder under the name, or, when the name is taken, under the first
// free one of name_1, name_2... (the number before the extension). Answers the path written.
// Throws FileWriteException when the folder takes no new file (nothing of it is left there), telling
// whether the disk had no room, and AppException when the file to copy cannot be read.
QString copyInto(const QString& file, const QDir& folder, const QString& name);

}  // namespace SavedCopy
