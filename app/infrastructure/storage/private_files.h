#pragma once

#include <QByteArray>
#include <QString>

// Files and folders that only the user may read: folders 0700, files 0600. Writes replace a file's
// content atomically, so a crash leaves either the old or the new content. Failures throw
// FileAccessException naming the path.
namespace PrivateFiles {

// Creates the folder with any missing parents, and keeps it to the user.
void makeDirectory(const QString& path);
// Creates an empty file (and its folder) when none exists, and keeps the file to the user.
void makeFile(const QString& path);
bool exists(const QString& path);
QByteArray read(const QString& path);
// Writes the file synced to disk; its folder is created and restricted once per process.
void write(const QString& path, const QByteArray& bytes);
void copy(const QString& from, const QString& to);
// Moves the file, replacing one at the destination.
void move(const QString& from, const QString& to);
// Removes the file when it exists.
void remove(const QString& path);

}  // namespace PrivateFiles
