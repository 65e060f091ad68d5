#pragma once

#include "core/values/value.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reads the content fields of a record's flat map. A required field must be present with a value
// of its kind; an optional one may be missing or null. Decimal fields reject whole numbers.
// Every violation throws MalformedMapException naming the field.
class FieldReader {
public:
    explicit FieldReader(const ValueMap& fields) : fields_(fields) {}

    QString requiredText(const QString& key) const;
    std::optional<QString> optionalText(const QString& key) const;
    std::optional<qint64> optionalInt(const QString& key) const;
    double requiredDecimal(const QString& key) const;
    std::optional<double> optionalDecimal(const QString& key) const;
    bool requiredBool(const QString& key) const;
    std::optional<bool> optionalBool(const QString& key) const;
    DateTime requiredDateTime(const QString& key) const;
    std::optional<DateTime> optionalDateTime(const QString& key) const;
    QStringList requiredTextList(const QString& key) const;
    std::optional<QStringList> optionalTextList(const QString& key) const;
    ValueList requiredList(const QString& key) const;
    std::optional<std::vector<ValueMap>> optionalMapList(const QString& key) const;
    ValueMap requiredMap(const QString& key) const;
    std::optional<ValueMap> optionalMap(const QString& key) const;

private:
    const Value& required(const QString& key, Value::Kind kind) const;
    const Value* optional(const QString& key, Value::Kind kind) const;

    const ValueMap& fields_;
};
