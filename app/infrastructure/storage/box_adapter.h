#pragma once

#include <QtGlobal>

#include <any>
#include <typeindex>

class BinaryReader;
class BinaryWriter;

// Writes and reads the records of one type, registered under the type's numeric id.
class BoxAdapter {
public:
    virtual ~BoxAdapter() = default;

    virtual quint8 typeId() const = 0;
    virtual std::type_index recordType() const = 0;
    // `record` points to a record of recordType().
    virtual void write(BinaryWriter& writer, const void* record) const = 0;
    virtual std::any read(BinaryReader& reader) const = 0;
};

// The adapter of a record type that writes and reads itself (`write(writer)`, `static read(reader)`).
template <class Record, quint8 TypeId>
class RecordBoxAdapter : public BoxAdapter {
public:
    quint8 typeId() const override { return TypeId; }
    std::type_index recordType() const override { return typeid(Record); }
    void write(BinaryWriter& writer, const void* record) const override {
        static_cast<const Record*>(record)->write(writer);
    }
    std::any read(BinaryReader& reader) const override { return Record::read(reader); }
};
