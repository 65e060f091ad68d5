#pragma once

#include <QIODevice>

// Reads another device, opened for reading and not sequential, up to an end fixed beforehand, and
// notes whether a decoder asked for more after its last byte: it was given a picture that ends
// early, which Qt's JPEG and GIF readers, and its BMP reader of compressed rows, complete on their
// own instead of failing. A decoder that reads its whole device (Qt's WebP reader) reads no more
// than the end allows.
class EndWatchingDevice : public QIODevice {
public:
    // Ends at `end`, or at the source's end if that comes first.
    EndWatchingDevice(QIODevice& source, qint64 end);

    // Forgets the reads so far: reading a header may look through the whole picture.
    void forgetReads() { readPastEnd_ = false; }
    bool readPastEnd() const { return readPastEnd_; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return end_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source_;
    const qint64 end_;
    bool readPastEnd_ = false;
};
