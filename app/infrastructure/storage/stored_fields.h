#pragma once

#include "core/values/value.h"
#include "infrastructure/storage/binary_reader.h"
#include "infrastructure/storage/stored_value.h"

#include <QString>

#include <optional>
#include <vector>

// The numbered fields of one stored record as its adapter reads them: a count byte, then that many
// pairs of a field-number byte and a typed value. A later pair replaces an earlier one with the
// same number; numbers the record does not know are ignored. A required field that is missing or
// of another kind fails with BoxReadException naming the record and the field.
class StoredFields {
public:
    StoredFields(BinaryReader& reader, QString recordName, int knownFields);

    QString requiredText(int number) const;
    // Missing or null reads as absent.
    std::optional<QString> optionalText(int number) const;
    ValueMap requiredMap(int number) const;
    DateTime requiredDateTime(int number) const;
    // A whole or decimal number, truncated to a whole number.
    qint64 requiredNumber(int number) const;
    // Missing or null reads as false.
    bool flag(int number) const;

    template <class R>
    R requiredRecord(int number) const {
        if (const R* record = required(number).record<R>())
            return *record;
        fail(number,
             QStringLiteral("is a ") + required(number).describeKind() + QStringLiteral(", not the record it needs"));
    }

private:
    const StoredValue& required(int number) const;
    const Value& required(int number, Value::Kind kind) const;
    // Null when the field is missing or holds null.
    const Value* optional(int number, Value::Kind kind) const;
    [[noreturn]] void fail(int number, const QString& problem) const;

    QString recordName_;
    std::vector<std::optional<StoredValue>> fields_;
};
