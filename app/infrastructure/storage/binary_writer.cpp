/*
 * Turns values and registered records into bytes on one growing buffer. write puts a marker byte
 * for the value's kind and then its content, calling itself for the elements of lists and maps.
 * writeRecord puts the adapter's type id and lets the adapter call back into the writer for its
 * fields. Fixed-size numbers are little-endian, and each text is a 32-bit byte length followed by
 * its UTF-8 bytes.
 */
#include "infrastructure/storage/binary_writer.h"

#include <QtEndian>

#include <bit>

void BinaryWriter::write(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::null: writeMarker(BoxValueMarker::null); return;
    case Value::Kind::integer:
        writeMarker(BoxValueMarker::integer);
        writeInt64(value.toInt());
        return;
    case Value::Kind::decimal:
        writeMarker(BoxValueMarker::decimal);
        // The double is stored as its raw 64-bit pattern, so the exact bits are kept, NaN and
        // negative zero included.
        writeInt64(std::bit_cast<qint64>(value.toDouble()));
        return;
    case Value::Kind::boolean:
        writeMarker(BoxValueMarker::boolean);
        writeByte(value.toBool() ? 1 : 0);
        return;
    case Value::Kind::text:
        writeMarker(BoxValueMarker::text);
        writeText(value.toText());
        return;
    case Value::Kind::dateTime:
        writeMarker(BoxValueMarker::dateTime);
        writeInt64(value.toDateTime().millisecondsSinceEpoch());
        // The zone is cut down to one flag after the instant in milliseconds: 1 for UTC, 0 for
        // anything else.
        writeByte(value.toDateTime().isUtc() ? 1 : 0);
        return;
    case Value::Kind::list:
        writeMarker(BoxValueMarker::list);
        // The count is cut to 32 bits. The elements follow one after another, each with its own
        // marker.
        writeUint32(static_cast<quint32>(value.toList().size()));
        for (const auto& element : value.toList())
            write(element);
        return;
    case Value::Kind::map:
        writeMarker(BoxValueMarker::map);
        writeUint32(static_cast<quint32>(value.toMap().size()));
        for (const auto& [key, element] : value.toMap()) {
            // Each key goes out as a full text value, marker included, so a map entry is a text
            // value followed by the element's value.
            writeMarker(BoxValueMarker::text);
            writeText(key);
            write(element);
        }
        return;
    }
}

void BinaryWriter::writeRecord(std::type_index type, const void* record) {
    const BoxAdapter& adapter = registry_.forRecordType(type);
    // The type id stands where a value marker would. registerAdapter refuses ids below
    // firstRecordTypeId, so this byte can tell a record apart from a plain value.
    writeByte(adapter.typeId());
    adapter.write(*this, record);
}

void BinaryWriter::writeUint32(quint32 value) {
    const quint32 little = qToLittleEndian(value);
    bytes_.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void BinaryWriter::writeInt64(qint64 value) {
    const qint64 little = qToLittleEndian(value);
    bytes_.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void BinaryWriter::writeText(const QString& text) {
    bytes_.append(encodedText(text));
}

QByteArray BinaryWriter::encodedText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The length counts UTF-8 bytes, not characters. For example, "é" is stored as length 2
    // followed by two bytes.
    const quint32 length = qToLittleEndian(static_cast<quint32>(utf8.size()));
    return QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + utf8;
}
