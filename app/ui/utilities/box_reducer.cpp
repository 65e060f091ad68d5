/*
 * Shrinks an image by box averaging. Source pixels are summed into a grid of cells, the summed
 * size, as premultiplied channel sums plus alpha; each cell is then averaged into a premultiplied
 * ARGB32 copy, which is smoothly scaled to the target when the grid differs from it. With
 * rowsInOrder only one row of sums is kept and written out whenever the cell row changes, so add
 * must come in rising y; otherwise the sums of every row are kept until result(). result() hands
 * over the copy once and frees the sums.
 */
#include "ui/utilities/box_reducer.h"

#include <algorithm>

namespace {

// Maps a position proportionally to a cell, for example position 5 of 10 in 4 cells gives 5*4/10 =
// 2; positions below sourceLength land in 0 to targetLength-1.
int cellOf(qint64 position, qint64 sourceLength, qint64 targetLength) {
    return int(position * targetLength / sourceLength);
}

// Rounds up for positive b: ceilDiv(10, 4) = 3.
qint64 ceilDiv(qint64 a, qint64 b) {
    return (a + b - 1) / b;
}

}  // namespace

// At least the target, at least one cell per maxCellSide source pixels rounded up on each side,
// and never larger than the source.
QSize BoxReducer::summedSize(QSize source, QSize target) {
    return target.expandedTo(QSize(int(ceilDiv(source.width(), maxCellSide)), int(ceilDiv(source.height(), maxCellSide))))
        .boundedTo(source);
}

// Estimates the memory the reducer needs: four quint32 sums per cell (one row of cells or all of
// them), the column map, the summed image and the target image at four bytes per pixel.
qint64 BoxReducer::workingBytes(QSize source, QSize target, bool rowsInOrder) {
    const QSize summed = summedSize(source, target);
    const qint64 sumRows = rowsInOrder ? 1 : summed.height();
    return qint64(summed.width()) * sumRows * 4 * sizeof(quint32) + qint64(source.width()) * sizeof(int) +
           qint64(summed.width()) * summed.height() * 4 + qint64(target.width()) * target.height() * 4;
}

BoxReducer::BoxReducer(QSize source, QSize target, bool rowsInOrder)
    : source_(source), target_(target), summed_(summedSize(source, target)), rowsInOrder_(rowsInOrder),
      columnOf_(source.width()), columnCount_(summed_.width()), rowCount_(summed_.height()),
      sums_(std::size_t(summed_.width()) * 4 * (rowsInOrder ? 1 : summed_.height())),
      copy_(summed_, QImage::Format_ARGB32_Premultiplied) {
    // Each source column's cell, and how many source columns and rows fall in each cell; these
    // counts are the divisors in writeRow.
    for (int x = 0; x < source.width(); ++x) {
        columnOf_[x] = cellOf(x, source.width(), summed_.width());
        ++columnCount_[columnOf_[x]];
    }
    for (int y = 0; y < source.height(); ++y)
        ++rowCount_[cellOf(y, source.height(), summed_.height())];
}

// Adds count pixels of source row y, four bytes each in R, G, B, A order, at columns firstX,
// firstX+stepX and so on.
void BoxReducer::add(int y, int firstX, int stepX, const uchar* rgba, int count) {
    const int row = cellOf(y, source_.height(), summed_.height());
    // A new cell row writes out the finished one and zeroes the sums; a row that came back after a
    // later one would start from zero.
    if (rowsInOrder_ && row != currentRow_) {
        writeRow(currentRow_, sums_.data());
        std::fill(sums_.begin(), sums_.end(), 0);
        currentRow_ = row;
    }
    quint32* rowSums = sums_.data() + (rowsInOrder_ ? 0 : std::size_t(row) * summed_.width() * 4);
    for (int i = 0, x = firstX; i < count; ++i, x += stepX, rgba += 4) {
        quint32* sum = rowSums + std::size_t(columnOf_[x]) * 4;
        const quint32 alpha = rgba[3];
        // Opaque pixels are added as they are, without a multiply.
        if (alpha == 255) {
            sum[0] += rgba[0];
            sum[1] += rgba[1];
            sum[2] += rgba[2];
        } else {
            // A single pixel that is not fully opaque keeps the result in a format with alpha.
            opaque_ = false;
            // Premultiplies with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            sum[0] += (rgba[0] * alpha + 127) / 255;
            sum[1] += (rgba[1] * alpha + 127) / 255;
            sum[2] += (rgba[2] * alpha + 127) / 255;
        }
        sum[3] += alpha;
    }
}

void BoxReducer::writeRow(int summedRow, const quint32* sums) {
    // A copy that could not be allocated has nothing to write to.
    if (copy_.isNull())
        return;
    auto* line = reinterpret_cast<QRgb*>(copy_.scanLine(summedRow));
    for (int x = 0; x < summed_.width(); ++x, sums += 4) {
        // The divisor is every source pixel of the cell: its column count times its row count.
        const quint64 count = quint64(columnCount_[x]) * rowCount_[summedRow];
        // Rounded average: a sum of 1000 over 4 pixels gives (1000 + 2) / 4 = 250.
        const auto average = [count](quint32 sum) { return int((sum + count / 2) / count); };
        line[x] = qRgba(average(sums[0]), average(sums[1]), average(sums[2]), average(sums[3]));
    }
}

QImage BoxReducer::result() {
    if (rowsInOrder_) {
        writeRow(currentRow_, sums_.data());
    } else {
        for (int row = 0; row < summed_.height(); ++row)
            writeRow(row, sums_.data() + std::size_t(row) * summed_.width() * 4);
    }
    // The sums are released at once; later add calls are not expected.
    sums_ = {};
    // Moves the copy out, so a second call sees a null copy and returns it.
    QImage copy = std::move(copy_);
    if (copy.isNull())
        return copy;
    // With no partly transparent pixel the alpha channel is dropped.
    if (opaque_)
        copy = std::move(copy).convertToFormat(QImage::Format_RGB32);
    // Smooth scaling covers the step from the summed grid to the target, which the sums alone
    // cannot reach.
    if (copy.size() != target_)
        copy = copy.scaled(target_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return copy;
}
