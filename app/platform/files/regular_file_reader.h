#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

// Reads a file of the app's own folders only when it is a regular file (or a link to one). A
// named pipe, socket or device found in its place is never opened: opening or reading one may
// wait for ever.
class RegularFileReader {
public:
    // At most maxBytes of the file; none when nothing is at the path. Throws FileReadException
    // naming the path and the reason when something else is there or it cannot be read.
    static std::optional<QByteArray> read(const QString& path,
                                          qint64 maxBytes = std::numeric_limits<qint64>::max());
    // Throws FileReadException when something other than a regular file is at the path.
    static void checkRegularOrAbsent(const QString& path);
};
