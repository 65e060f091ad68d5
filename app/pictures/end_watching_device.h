#pragma once

#include <QIODevice>

// Reads another device, opened for reading and not sequential, and notes whether a decoder asked
// for more after its last byte: it was given a picture that ends early, which Qt's JPEG and GIF
// readers, and its BMP reader of compressed rows, complete on their own instead of failing.
class EndWatchingDevice : public QIODevice {
public:
    explicit EndWatchingDevice(QIODevice& source);

    // Forgets the reads so far: reading a header may look through the whole picture.
    void forgetReads() { readPastEnd_ = false; }
    bool readPastEnd() const { return readPastEnd_; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return source_.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source_;
    bool readPastEnd_ = false;
};
