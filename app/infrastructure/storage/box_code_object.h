#pragma once

#include "core/time/date_time.h"
#include "core/values/value.h"
#include "infrastructure/storage/box_adapter.h"
#include "infrastructure/storage/box_code_object_style.h"

#include <QString>

#include <optional>

class CodeObject;

class BinaryReader;
class BinaryWriter;

// One code record as the boxes of scanned and created codes keep it: the common fields in fields of
// their own, the content fields as the record's flat map.
struct BoxCodeObject {
    QString id;
    // The stored type name, such as "url"; every barcode is stored as "productBarcode".
    QString type;
    std::optional<QString> customTitle;
    QString message;
    ValueMap fields;
    BoxCodeObjectStyle style;
    DateTime creationDate;
    DateTime lastUpdateDate;
    // May be absent in stored records; the mapping then derives it.
    std::optional<QString> encodingType;
    bool isFavorite = false;

    // The stored copy of a record; a given last-update time replaces the record's own.
    static BoxCodeObject fromCodeObject(const CodeObject& code, std::optional<DateTime> lastUpdateDate = std::nullopt);

    void write(BinaryWriter& writer) const;
    static BoxCodeObject read(BinaryReader& reader);
};

using BoxCodeObjectAdapter = RecordBoxAdapter<BoxCodeObject, 25>;
