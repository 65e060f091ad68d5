#include "pictures/end_watching_device.h"

EndWatchingDevice::EndWatchingDevice(QIODevice& source) : source_(source) {
    // Unbuffered, so that each read of the decoder reaches readData as it was asked.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 EndWatchingDevice::readData(char* data, qint64 maxSize) {
    if (!source_.seek(pos()))
        return -1;
    const qint64 read = source_.read(data, maxSize);
    if (read == 0 && maxSize > 0)
        readPastEnd_ = true;
    return read;
}
