#include "pictures/end_watching_device.h"

#include <algorithm>

EndWatchingDevice::EndWatchingDevice(QIODevice& source, qint64 end)
    : source_(source), end_(std::clamp<qint64>(source.size(), 0, end)) {
    // Unbuffered, so that each read of the decoder reaches readData as it was asked.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 EndWatchingDevice::readData(char* data, qint64 maxSize) {
    const qint64 wanted = std::min(maxSize, end_ - pos());
    if (wanted <= 0) {
        if (maxSize > 0)
            readPastEnd_ = true;
        return 0;
    }
    if (!source_.seek(pos()))
        return -1;
    const qint64 read = source_.read(data, wanted);
    if (read == 0)
        readPastEnd_ = true;
    return read;
}
