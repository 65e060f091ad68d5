#include "domain/codes/uuid.h"

#include <QMutex>
#include <QUuid>

#include <array>
#include <ctime>
#include <random>

namespace {

// Hundreds of nanoseconds between the Gregorian reform (1582-10-15) and 1970-01-01.
constexpr quint64 gregorianOffset = 0x01B21DD213814000ULL;

// The state of version-1 identifiers in this process. The node is random with the multicast bit
// set, as for a machine without a network address, and the clock sequence is random: together
// they keep processes apart without asking a daemon. Within the process the time never repeats.
class TimeBasedGenerator {
public:
    TimeBasedGenerator() {
        std::random_device random;
        node_ = ((quint64(random()) << 16) ^ quint64(random())) & 0xFFFFFFFFFFFFULL;
        node_ |= 0x010000000000ULL;
        clockSequence_ = quint16(random() & 0x3FFF);
    }

    std::array<quint8, 16> next() {
        timespec now{};
        // Served by the vDSO: no system call.
        clock_gettime(CLOCK_REALTIME, &now);
        quint64 time = quint64(now.tv_sec) * 10000000ULL + quint64(now.tv_nsec) / 100 + gregorianOffset;
        quint16 sequence;
        {
            const QMutexLocker lock(&mutex_);
            // Two identifiers in one tick, or a clock set back, take the next free tick.
            if (time <= last_)
                time = last_ + 1;
            last_ = time;
            sequence = clockSequence_;
        }
        const quint32 timeLow = quint32(time);
        const quint16 timeMid = quint16(time >> 32);
        const quint16 timeHigh = quint16((time >> 48) & 0x0FFF) | 0x1000;
        const quint16 sequenceField = sequence | 0x8000;
        return {quint8(timeLow >> 24), quint8(timeLow >> 16), quint8(timeLow >> 8), quint8(timeLow),
                quint8(timeMid >> 8),  quint8(timeMid),       quint8(timeHigh >> 8), quint8(timeHigh),
                quint8(sequenceField >> 8), quint8(sequenceField),
                quint8(node_ >> 40), quint8(node_ >> 32), quint8(node_ >> 24), quint8(node_ >> 16),
                quint8(node_ >> 8), quint8(node_)};
    }

private:
    QMutex mutex_;
    quint64 node_ = 0;
    quint16 clockSequence_ = 0;
    quint64 last_ = 0;
};

QString canonicalText(const std::array<quint8, 16>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    QString text(36, Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = QLatin1Char('-');
        *out++ = QLatin1Char(digits[bytes[i] >> 4]);
        *out++ = QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace

Uuid Uuid::generate() {
    static TimeBasedGenerator generator;
    return Uuid(canonicalText(generator.next()));
}

Uuid Uuid::generateRandom() {
    return Uuid(QUuid::createUuid().toString(QUuid::WithoutBraces));
}
