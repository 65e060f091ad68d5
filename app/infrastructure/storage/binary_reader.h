#pragma once

#include "core/values/value.h"
#include "infrastructure/storage/box_adapter_registry.h"
#include "infrastructure/storage/box_read_exception.h"
#include "infrastructure/storage/stored_value.h"

#include <QByteArrayView>

// Reads one stored value back. A read past the end fails with BoxReadException
// "Not enough bytes available."; an unknown marker or type id fails with BoxReadException too.
class BinaryReader {
public:
    BinaryReader(QByteArrayView bytes, const BoxAdapterRegistry& registry) : bytes_(bytes), registry_(registry) {}

    quint8 readByte();
    // One typed value: a plain value, or a registered record.
    StoredValue read();
    // A typed value that must be a record of type R.
    template <class R>
    R readRecord() {
        const StoredValue value = read();
        if (const R* record = value.record<R>())
            return *record;
        throw BoxReadException(QStringLiteral("Expected a record, found a ") + value.describeKind() + QLatin1Char('.'));
    }

private:
    Value readPlain(quint8 marker);
    Value readList();
    Value readMap();
    quint32 readUint32();
    qint64 readInt64();
    QString readText();
    const char* take(qsizetype count);

    QByteArrayView bytes_;
    const BoxAdapterRegistry& registry_;
    qsizetype position_ = 0;
    int depth_ = 0;
};
