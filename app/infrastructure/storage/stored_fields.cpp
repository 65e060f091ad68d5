/*
 * Reads a record's numbered fields into slots indexed by number, then serves typed reads from
 * those slots. Each read throws BoxReadException through fail when a field is missing or has the
 * wrong kind. For example, a missing field 2 of "CodeObject" gives "Field 2 of CodeObject is
 * missing."
 */
#include "infrastructure/storage/stored_fields.h"

#include "core/values/outside_number.h"
#include "infrastructure/storage/box_read_exception.h"

StoredFields::StoredFields(BinaryReader& reader, QString recordName, int knownFields)
    : recordName_(std::move(recordName)), fields_(static_cast<size_t>(knownFields)) {
    const int count = reader.readByte();
    for (int i = 0; i < count; ++i) {
        const int number = reader.readByte();
        // The value is read even when its number is unknown, so the reader stays aligned with the
        // next pair.
        StoredValue value = reader.read();
        if (number < knownFields)
            fields_[static_cast<size_t>(number)] = std::move(value);
    }
}

QString StoredFields::requiredText(int number) const {
    return required(number, Value::Kind::text).toText();
}

std::optional<QString> StoredFields::optionalText(int number) const {
    const Value* value = optional(number, Value::Kind::text);
    return value ? std::optional(value->toText()) : std::nullopt;
}

ValueMap StoredFields::requiredMap(int number) const {
    return required(number, Value::Kind::map).toMap();
}

DateTime StoredFields::requiredDateTime(int number) const {
    return required(number, Value::Kind::dateTime).toDateTime();
}

qint64 StoredFields::requiredNumber(int number) const {
    const StoredValue& stored = required(number);
    // A field stored as a decimal is accepted when wholeNumber gives a result. Any kind other than
    // decimal or integer fails in the typed required below.
    if (stored.value().isDouble()) {
        const std::optional<qint64> whole = OutsideNumber::wholeNumber(stored.value().toDouble());
        if (!whole)
            fail(number, QStringLiteral("is not a number"));
        return *whole;
    }
    return required(number, Value::Kind::integer).toInt();
}

bool StoredFields::flag(int number) const {
    const Value* value = optional(number, Value::Kind::boolean);
    return value && value->toBool();
}

const StoredValue& StoredFields::required(int number) const {
    // The number is used as an index directly, so it must be below knownFields.
    const auto& field = fields_[static_cast<size_t>(number)];
    // A record counts as present even though its plain value is null.
    if (!field || (!field->isRecord() && field->value().isNull()))
        fail(number, QStringLiteral("is missing"));
    return *field;
}

const Value& StoredFields::required(int number, Value::Kind kind) const {
    const StoredValue& stored = required(number);
    // A record never matches a plain kind. The message names both the stored kind and the expected
    // kind.
    if (stored.isRecord() || stored.value().kind() != kind)
        fail(number, QStringLiteral("is a %1, not a %2").arg(stored.describeKind(), Value::kindName(kind)));
    return stored.value();
}

const Value* StoredFields::optional(int number, Value::Kind kind) const {
    const auto& field = fields_[static_cast<size_t>(number)];
    // A field that holds a record is not absent here, so it goes on to required and fails there
    // for holding a record.
    if (!field || (!field->isRecord() && field->value().isNull()))
        return nullptr;
    return &required(number, kind);
}

void StoredFields::fail(int number, const QString& problem) const {
    throw BoxReadException(QStringLiteral("Field %1 of %2 %3.").arg(number).arg(recordName_, problem));
}
