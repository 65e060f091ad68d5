#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <memory>
#include <optional>

class QFile;

// Reads a file of the app's own folders, or one a folder or a setting names, only when it is a
// regular file (or a link to one). A
// named pipe, socket or device found in its place is never opened: opening or reading one may
// wait for ever.
class RegularFileReader {
public:
    // At most maxBytes of the file; none when nothing is at the path. Throws FileReadException
    // naming the path and the reason when something else is there or it cannot be read.
    static std::optional<QByteArray> read(const QString& path,
                                          qint64 maxBytes = std::numeric_limits<qint64>::max());
    // The file opened for reading, checked as read() checks it. Throws FileReadException naming the
    // path and the reason when nothing or something else is at the path, it is larger than
    // maxBytes, or it cannot be opened. What its reader takes from it is up to the reader.
    static std::unique_ptr<QFile> open(const QString& path,
                                       qint64 maxBytes = std::numeric_limits<qint64>::max());
    // Throws FileReadException when something other than a regular file is at the path.
    static void checkRegularOrAbsent(const QString& path);
};
