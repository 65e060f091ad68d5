#pragma once

#include <QByteArray>

#include <optional>

// Where the rows of an uncompressed BMP end, from its headers: a file shorter than that ends
// before its last row, which Qt's reader leaves as it found it in memory.
struct BmpLayout {
    // The offset just past the last row; none for a compressed BMP, or headers it cannot read.
    static std::optional<qint64> rowsEnd(const QByteArray& head);
};
