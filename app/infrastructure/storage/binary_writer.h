#pragma once

#include "core/values/value.h"
#include "infrastructure/storage/box_adapter_registry.h"
#include "infrastructure/storage/box_value_marker.h"

#include <QByteArray>

#include <type_traits>
#include <typeindex>

// Writes one stored value: single bytes, typed values and registered records; numbers are
// little-endian, texts UTF-8 with their byte length in front.
class BinaryWriter {
public:
    explicit BinaryWriter(const BoxAdapterRegistry& registry) : registry_(registry) {}

    void writeByte(quint8 byte) { bytes_.append(static_cast<char>(byte)); }
    // A typed value: its marker, then its content.
    void write(const Value& value);
    // A registered record as a typed value: its type id, then what its adapter writes.
    template <class Record>
    void writeRecord(const Record& record) {
        writeRecord(typeid(Record), &record);
    }
    // One numbered field of a record: the number, then the field as a typed value or record.
    template <class T>
    void writeField(quint8 number, const T& field) {
        writeByte(number);
        if constexpr (std::is_convertible_v<const T&, Value>)
            write(field);
        else
            writeRecord(field);
    }

    const QByteArray& bytes() const { return bytes_; }
    // The bytes of a text after its marker, the same wherever it stands in a record.
    static QByteArray encodedText(const QString& text);

private:
    void writeRecord(std::type_index type, const void* record);
    void writeMarker(BoxValueMarker marker) { writeByte(static_cast<quint8>(marker)); }
    void writeUint32(quint32 value);
    void writeInt64(qint64 value);
    void writeText(const QString& text);

    const BoxAdapterRegistry& registry_;
    QByteArray bytes_;
};
