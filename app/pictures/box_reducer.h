#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// Averages a picture into a smaller copy as its pixels arrive, each pixel of the picture counted
// once in the pixel of the copy that covers it, so the picture itself is never held. Pixels arrive
// as 8-bit RGBA, row by row; an interlaced picture sends its rows in several passes.
class BoxReducer {
public:
    // With `rowsInOrder`, every row arrives once from top to bottom and only the copy's current row
    // is summed; else the sums of the whole copy are kept until the end.
    BoxReducer(QSize source, QSize target, bool rowsInOrder);

    // Adds `count` pixels of row `y` of the picture, at columns `firstX`, `firstX + stepX`, ...
    void add(int y, int firstX, int stepX, const uchar* rgba, int count);
    // The copy at the target size, opaque where every pixel that arrived was.
    QImage result();

    // The memory that the sums and the copy take.
    static qint64 workingBytes(QSize source, QSize target, bool rowsInOrder);

private:
    // A sum of 8-bit values stays within 32 bits while no pixel of the copy covers more than this
    // many pixels of the picture along each side (4096 × 4096 × 255 < 2^32).
    static constexpr int maxCellSide = 4096;
    // A sum of 8-bit values stays within 16 bits while no pixel of the copy covers more than this
    // many pixels of the picture (257 × 255 < 2^16).
    static constexpr qint64 maxNarrowCell = 257;
    static QSize summedSize(QSize source, QSize target);
    // Whether the sums of the whole copy are kept in 16 bits: they then take no more than the copy's
    // own pixels twice over, as many as a picture that is shown little reduced has.
    static bool narrowSums(QSize source, QSize summed, bool rowsInOrder);

    template <class Sum>
    void addTo(Sum* rowSums, int firstX, int stepX, const uchar* rgba, int count);
    template <class Sum>
    void writeRow(int summedRow, const Sum* sums);
    void writeSummedRows();

    QSize source_;
    QSize target_;
    QSize summed_;
    bool rowsInOrder_;
    bool narrow_;
    std::vector<int> columnOf_;
    std::vector<quint32> columnCount_;
    std::vector<quint32> rowCount_;
    std::vector<quint32> sums_;
    std::vector<quint16> narrowSums_;
    int currentRow_ = 0;
    bool opaque_ = true;
    QImage copy_;
};
