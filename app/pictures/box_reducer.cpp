/*
 * Averages incoming RGBA pixels into a summed grid, writes the averages into copy_, and scales
 * that copy to the target when their sizes differ. The grid is the target widened so no cell spans
 * more than maxCellSide source pixels a side, and never larger than the source. Each source column
 * and row maps to a cell by proportion, and per-cell pixel counts divide the sums. In row order
 * only one summed row is held and written when add moves on; otherwise all sums stay until result.
 * Calls go: constructor, add any number of times, then result, which moves the copy out.
 */
#include "pictures/box_reducer.h"

#include <algorithm>

namespace {

int cellOf(qint64 position, qint64 sourceLength, qint64 targetLength) {
    // Example: width 10 into 4: column 7 goes to cell 7 * 4 / 10 = 2, and the cells take 3, 2, 3
    // and 2 columns.
    return int(position * targetLength / sourceLength);
}

qint64 ceilDiv(qint64 a, qint64 b) {
    return (a + b - 1) / b;
}

}  // namespace

QSize BoxReducer::summedSize(QSize source, QSize target) {
    // Example: 10000 wide into 2 gives ceilDiv(10000, 4096) = 3 columns, scaled to 2 at the end.
    return target.expandedTo(QSize(int(ceilDiv(source.width(), maxCellSide)), int(ceilDiv(source.height(), maxCellSide))))
        .boundedTo(source);
}

bool BoxReducer::narrowSums(QSize source, QSize summed, bool rowsInOrder) {
    // Example: 1000 × 1000 into 100 × 100 spans 10 × 10 = 100 pixels a cell, within 257, so 16-bit
    // sums.
    return !rowsInOrder && ceilDiv(source.width(), summed.width()) * ceilDiv(source.height(), summed.height()) <= maxNarrowCell;
}

// Counts the sums, columnOf_ at one int per source column, the summed copy, and the scaled result
// when one is needed.
qint64 BoxReducer::workingBytes(QSize source, QSize target, bool rowsInOrder) {
    const QSize summed = summedSize(source, target);
    const qint64 sumRows = rowsInOrder ? 1 : summed.height();
    const qint64 sumBytes = narrowSums(source, summed, rowsInOrder) ? sizeof(quint16) : sizeof(quint32);
    const qint64 copyBytes = qint64(summed.width()) * summed.height() * 4;
    // The copy is the result when it has the target's size; else it is scaled into a second one.
    const qint64 resultBytes = summed == target ? 0 : qint64(target.width()) * target.height() * 4;
    return qint64(summed.width()) * sumRows * 4 * sumBytes + qint64(source.width()) * sizeof(int) + copyBytes +
           resultBytes;
}

BoxReducer::BoxReducer(QSize source, QSize target, bool rowsInOrder)
    : source_(source), target_(target), summed_(summedSize(source, target)), rowsInOrder_(rowsInOrder),
      narrow_(narrowSums(source, summed_, rowsInOrder)), columnOf_(source.width()), columnCount_(summed_.width()),
      rowCount_(summed_.height()), copy_(summed_, QImage::Format_ARGB32_Premultiplied) {
    // Four sums per cell, for red, green, blue and alpha.
    const std::size_t sums = std::size_t(summed_.width()) * 4 * (rowsInOrder ? 1 : summed_.height());
    if (narrow_)
        narrowSums_.resize(sums);
    else
        sums_.resize(sums);
    for (int x = 0; x < source.width(); ++x) {
        columnOf_[x] = cellOf(x, source.width(), summed_.width());
        ++columnCount_[columnOf_[x]];
    }
    for (int y = 0; y < source.height(); ++y)
        ++rowCount_[cellOf(y, source.height(), summed_.height())];
}

void BoxReducer::add(int y, int firstX, int stepX, const uchar* rgba, int count) {
    const int row = cellOf(y, source_.height(), summed_.height());
    // Narrow sums are never used in row order, so sums_ is always the buffer here; moving to
    // another summed row writes the finished one and clears the sums.
    if (rowsInOrder_ && row != currentRow_) {
        writeRow(currentRow_, sums_.data());
        std::fill(sums_.begin(), sums_.end(), 0);
        currentRow_ = row;
    }
    const std::size_t offset = rowsInOrder_ ? 0 : std::size_t(row) * summed_.width() * 4;
    if (narrow_)
        addTo(narrowSums_.data() + offset, firstX, stepX, rgba, count);
    else
        addTo(sums_.data() + offset, firstX, stepX, rgba, count);
}

template <class Sum>
void BoxReducer::addTo(Sum* rowSums, int firstX, int stepX, const uchar* rgba, int count) {
    for (int i = 0, x = firstX; i < count; ++i, x += stepX, rgba += 4) {
        Sum* sum = rowSums + std::size_t(columnOf_[x]) * 4;
        const quint32 alpha = rgba[3];
        // Colours are premultiplied with rounding, as copy_ is: red 200 at alpha 128 adds (25600 +
        // 127) / 255 = 100.
        if (alpha == 255) {
            sum[0] += rgba[0];
            sum[1] += rgba[1];
            sum[2] += rgba[2];
        } else {
            // One translucent pixel keeps alpha in the result.
            opaque_ = false;
            sum[0] += (rgba[0] * alpha + 127) / 255;
            sum[1] += (rgba[1] * alpha + 127) / 255;
            sum[2] += (rgba[2] * alpha + 127) / 255;
        }
        sum[3] += alpha;
    }
}

template <class Sum>
void BoxReducer::writeRow(int summedRow, const Sum* sums) {
    // A null copy, as QImage gives when it cannot allocate, is left unwritten and returned null by
    // result.
    if (copy_.isNull())
        return;
    auto* line = reinterpret_cast<QRgb*>(copy_.scanLine(summedRow));
    for (int x = 0; x < summed_.width(); ++x, sums += 4) {
        const quint64 count = quint64(columnCount_[x]) * rowCount_[summedRow];
        // Rounds to nearest: count 4 with sum 10 gives (10 + 2) / 4 = 3.
        const auto average = [count](quint32 sum) { return int((sum + count / 2) / count); };
        line[x] = qRgba(average(sums[0]), average(sums[1]), average(sums[2]), average(sums[3]));
    }
}

void BoxReducer::writeSummedRows() {
    for (int row = 0; row < summed_.height(); ++row) {
        const std::size_t offset = std::size_t(row) * summed_.width() * 4;
        if (narrow_)
            writeRow(row, narrowSums_.data() + offset);
        else
            writeRow(row, sums_.data() + offset);
    }
}

QImage BoxReducer::result() {
    if (rowsInOrder_)
        writeRow(currentRow_, sums_.data());
    else
        writeSummedRows();
    // The sums are released before the copy is converted and scaled.
    sums_ = {};
    narrowSums_ = {};
    QImage copy = std::move(copy_);
    if (copy.isNull())
        return copy;
    // Every arriving pixel was opaque, so the alpha channel is dropped.
    if (opaque_)
        copy = std::move(copy).convertToFormat(QImage::Format_RGB32);
    if (copy.size() != target_)
        copy = copy.scaled(target_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return copy;
}
