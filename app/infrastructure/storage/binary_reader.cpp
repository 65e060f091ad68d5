/*
 * Decodes stored values from a byte buffer. read() takes a marker byte: markers below
 * firstRecordTypeId are plain values, and any other marker selects a registered record adapter
 * that reads its fields back through this reader. Multi-byte numbers are little-endian, every read
 * goes through the bounds-checked take(), and depth_ is shared across the recursion through
 * NestingGuard.
 */
#include "infrastructure/storage/binary_reader.h"

#include "infrastructure/storage/box_value_marker.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace {

// Records, lists and maps together nest no deeper than this, so that damaged bytes cannot exhaust
// the stack.
constexpr int maximumDepth = 64;

class NestingGuard {
public:
    // Throws before incrementing. A constructor that throws never runs the destructor, so depth
    // stays balanced.
    explicit NestingGuard(int& depth) : depth_(depth) {
        if (depth_ == maximumDepth)
            throw BoxReadException(QStringLiteral("Values are nested too deeply."));
        ++depth_;
    }
    ~NestingGuard() { --depth_; }

private:
    int& depth_;
};

}  // namespace

quint8 BinaryReader::readByte() {
    return static_cast<quint8>(*take(1));
}

StoredValue BinaryReader::read() {
    const quint8 marker = readByte();
    if (marker < firstRecordTypeId)
        return readPlain(marker);
    const BoxAdapter& adapter = registry_.forTypeId(marker);
    // Held while the adapter reads, because the adapter may call read() again for nested records.
    const NestingGuard guard(depth_);
    return StoredValue(marker, adapter.read(*this));
}

Value BinaryReader::readPlain(quint8 marker) {
    switch (static_cast<BoxValueMarker>(marker)) {
    case BoxValueMarker::null: return {};
    case BoxValueMarker::integer: return readInt64();
    // The double's bits are stored as a 64-bit integer.
    case BoxValueMarker::decimal: return std::bit_cast<double>(readInt64());
    case BoxValueMarker::boolean: return readByte() != 0;
    case BoxValueMarker::text: return readText();
    case BoxValueMarker::dateTime: {
        const qint64 milliseconds = readInt64();
        // The milliseconds are read into a variable first, because the order in which function
        // arguments are evaluated is unspecified.
        return DateTime::fromMillisecondsSinceEpoch(milliseconds, readByte() != 0);
    }
    case BoxValueMarker::list: return readList();
    case BoxValueMarker::map: return readMap();
    }
    // Reached for any marker that matches no enumerator.
    throw BoxReadException(QStringLiteral("Unknown value marker %1.").arg(marker));
}

Value BinaryReader::readList() {
    const NestingGuard guard(depth_);
    const quint32 count = readUint32();
    ValueList list;
    // Elements go through readPlain, so a record marker inside a list ends in the unknown-marker
    // exception.
    for (quint32 i = 0; i < count; ++i)
        list.push_back(readPlain(readByte()));
    return Value(std::move(list));
}

Value BinaryReader::readMap() {
    const NestingGuard guard(depth_);
    const quint32 count = readUint32();
    ValueMap map;
    for (quint32 i = 0; i < count; ++i) {
        // Each key must carry the text marker before its length and bytes.
        if (readByte() != static_cast<quint8>(BoxValueMarker::text))
            throw BoxReadException(QStringLiteral("A map key is not a text."));
        const QString key = readText();
        map.insert(key, readPlain(readByte()));
    }
    return Value(std::move(map));
}

quint32 BinaryReader::readUint32() {
    quint32 value;
    // memcpy avoids an unaligned read from the byte buffer.
    std::memcpy(&value, take(sizeof value), sizeof value);
    return qFromLittleEndian(value);
}

qint64 BinaryReader::readInt64() {
    qint64 value;
    std::memcpy(&value, take(sizeof value), sizeof value);
    return qFromLittleEndian(value);
}

QString BinaryReader::readText() {
    const quint32 length = readUint32();
    // A damaged length larger than the remaining bytes throws in take() and never reads past the
    // end.
    const char* data = take(length);
    return QString::fromUtf8(data, length);
}

const char* BinaryReader::take(qsizetype count) {
    // Comparing against the remaining bytes avoids overflowing position_ + count.
    if (count > bytes_.size() - position_)
        throw BoxReadException(QStringLiteral("Not enough bytes available."));
    const char* data = bytes_.data() + position_;
    position_ += count;
    return data;
}
