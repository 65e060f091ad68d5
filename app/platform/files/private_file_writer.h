#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file at once (a reader never sees half of it), readable by the user only,
// creating its folder first. Every write, the sync to disk and the size written are checked
// before the new file replaces the old one, so a full disk leaves the old file as it was.
// Throws FileWriteException when any step fails.
class PrivateFileWriter {
public:
    static void write(const QString& folder, const QString& fileName, const QByteArray& contents);
};
