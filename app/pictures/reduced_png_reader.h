#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

// Reads a PNG of any kind (palette, grey, grey with alpha, RGB, RGBA, 16-bit, interlaced) row by
// row into a copy reduced to the size asked, so that the picture is never held whole.
class ReducedPngReader {
public:
    explicit ReducedPngReader(QIODevice& device);
    ~ReducedPngReader();
    ReducedPngReader(const ReducedPngReader&) = delete;
    ReducedPngReader& operator=(const ReducedPngReader&) = delete;

    // The picture's size from its header; invalid, with the reason in errorString(), when the
    // header cannot be read.
    QSize size();
    // The memory a read to `target` takes: a few rows of the picture and the reduced copy.
    qint64 workingBytes(QSize target);
    // The picture reduced to `target`; empty, with the reason in errorString(), when it cannot be
    // read. Once only.
    QImage read(QSize target);
    QString errorString() const;

private:
    struct Png;
    bool readHeader();
    // Every row of every pass into the reducer; libpng's faults jump out of it.
    static void readRows(Png& png);

    std::unique_ptr<Png> png_;
};
