/*
 * Encodes a QVariant into tagged bytes and back: each value is a one-byte tag followed by its
 * payload, and lists, maps and the InitRequest nest further values. writeValue and
 * Reader::readValue mirror each other, so a written value reads back, except that whole numbers
 * return as qint64 and maps return with text keys. Decoding refuses trailing bytes and any read
 * past the end.
 */
#include "core/attribution/tiktok/standard_message_codec.h"

#include "core/attribution/tiktok/init_request.h"

#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace {

enum Tag : quint8 {
    nullTag = 0,
    trueTag = 1,
    falseTag = 2,
    int32Tag = 3,
    int64Tag = 4,
    float64Tag = 6,
    stringTag = 7,
    listTag = 12,
    mapTag = 13,
};

template <class T>
void appendLittleEndian(QByteArray& out, T value) {
    T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof(T));
}

// Sizes below 254 take one byte. A first byte of 254 marks a 16-bit size and 255 a 32-bit one,
// both little-endian; for example, 300 is written as 254 followed by the two bytes of 300.
void writeSize(QByteArray& out, qsizetype size) {
    if (size < 254) {
        out.append(static_cast<char>(size));
    } else if (size <= 0xffff) {
        out.append(static_cast<char>(254));
        appendLittleEndian(out, static_cast<quint16>(size));
    } else {
        out.append(static_cast<char>(255));
        appendLittleEndian(out, static_cast<quint32>(size));
    }
}

void writeValue(QByteArray& out, const QVariant& value);

void writeList(QByteArray& out, const QVariantList& list) {
    writeSize(out, list.size());
    for (const QVariant& element : list)
        writeValue(out, element);
}

void writeValue(QByteArray& out, const QVariant& value) {
    // The InitRequest is checked before the switch because its type id matches no case there. It
    // is written as its tag followed by its eleven fields, encoded as an ordinary tagged list.
    if (value.canConvert<InitRequest>() && value.typeId() == qMetaTypeId<InitRequest>()) {
        out.append(static_cast<char>(StandardMessageCodec::initRequestTag));
        writeValue(out, value.value<InitRequest>().toList());
        return;
    }
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        out.append(static_cast<char>(nullTag));
        return;
    case QMetaType::Bool:
        out.append(static_cast<char>(value.toBool() ? trueTag : falseTag));
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // Int, UInt and LongLong all go out as eight bytes under int64Tag; int32Tag is only ever
        // read.
        out.append(static_cast<char>(int64Tag));
        appendLittleEndian(out, static_cast<qint64>(value.toLongLong()));
        return;
    case QMetaType::Double: {
        // The tag is written before the padding, and alignment counts from the start of the whole
        // message. For example, a tag at offset 3 leaves the size at 4, so four zero bytes come
        // before the eight bytes of the number.
        out.append(static_cast<char>(float64Tag));
        // Decimals start on a multiple of eight bytes.
        while (out.size() % 8 != 0)
            out.append('\0');
        const double number = value.toDouble();
        quint64 bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        appendLittleEndian(out, bits);
        return;
    }
    case QMetaType::QString: {
        const QByteArray utf8 = value.toString().toUtf8();
        out.append(static_cast<char>(stringTag));
        writeSize(out, utf8.size());
        out.append(utf8);
        return;
    }
    case QMetaType::QVariantList:
        out.append(static_cast<char>(listTag));
        writeList(out, value.toList());
        return;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        out.append(static_cast<char>(mapTag));
        writeSize(out, map.size());
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // Keys go through writeValue and keep their text tag; the reader turns whatever key it
            // finds into text.
            writeValue(out, it.key());
            writeValue(out, it.value());
        }
        return;
    }
    default:
        throw std::invalid_argument(std::string("the message codec cannot write a ") + value.typeName());
    }
}

class Reader {
public:
    // The Reader holds a reference to the bytes, so it must not outlive the array it reads; decode
    // keeps both on its own stack.
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }

    QVariant readValue() {
        const quint8 tag = readByte();
        switch (tag) {
        case nullTag:
            return {};
        case trueTag:
            return true;
        case falseTag:
            return false;
        case int32Tag:
            // 32-bit numbers are widened to qint64, the same type that int64Tag yields.
            return static_cast<qint64>(readLittleEndian<qint32>());
        case int64Tag:
            return static_cast<qint64>(readLittleEndian<qint64>());
        case float64Tag: {
            while (position_ % 8 != 0)
                readByte();
            const quint64 bits = readLittleEndian<quint64>();
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
        case stringTag: {
            const qsizetype size = readSize();
            return QString::fromUtf8(take(size));
        }
        case listTag:
            return readList();
        case mapTag: {
            const qsizetype size = readSize();
            QVariantMap map;
            for (qsizetype i = 0; i < size; ++i) {
                const QVariant key = readValue();
                map.insert(key.toString(), readValue());
            }
            return map;
        }
        case StandardMessageCodec::initRequestTag:
            // The payload must be a list of exactly eleven fields. A non-list becomes an empty
            // list through toList, and that, like any other wrong count, makes fromList throw
            // std::invalid_argument.
            return QVariant::fromValue(InitRequest::fromList(readValue().toList()));
        default:
            throw std::invalid_argument("the message holds an unknown type tag " + std::to_string(tag));
        }
    }

private:
    QVariantList readList() {
        const qsizetype size = readSize();
        QVariantList list;
        for (qsizetype i = 0; i < size; ++i)
            list.append(readValue());
        return list;
    }

    qsizetype readSize() {
        const quint8 first = readByte();
        if (first < 254)
            return first;
        if (first == 254)
            return readLittleEndian<quint16>();
        // A first byte of 255 reads four more bytes. A size larger than what remains fails later,
        // in take, not here.
        return static_cast<qsizetype>(readLittleEndian<quint32>());
    }

    quint8 readByte() { return static_cast<quint8>(take(1).at(0)); }

    template <class T>
    T readLittleEndian() {
        const QByteArray raw = take(sizeof(T));
        T value;
        std::memcpy(&value, raw.constData(), sizeof(T));
        return qFromLittleEndian(value);
    }

    QByteArray take(qsizetype count) {
        // Refuses a count beyond the remaining bytes before mid runs, so a truncated or malformed
        // message throws instead of yielding a short result.
        if (count < 0 || count > bytes_.size() - position_)
            throw std::invalid_argument("the message ends early");
        const QByteArray part = bytes_.mid(position_, count);
        position_ += count;
        return part;
    }

    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

}  // namespace

QByteArray StandardMessageCodec::encode(const QVariant& value) {
    QByteArray out;
    writeValue(out, value);
    return out;
}

QVariant StandardMessageCodec::decode(const QByteArray& bytes) {
    Reader reader(bytes);
    QVariant value = reader.readValue();
    // An empty array throws from readByte, and bytes left after the first value throw here.
    if (!reader.atEnd())
        throw std::invalid_argument("the message holds bytes after its value");
    return value;
}
