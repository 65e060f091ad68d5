/*
 * Reads typed values from a record's field map. Every public getter funnels through either
 * required or optional. Both look up the key, treat a missing key and a null value alike, and
 * throw MalformedMapException when the stored kind differs from the requested one. The getter then
 * converts the checked value. The list getters also check every element, and they report a bad
 * element under the field name with "[]" appended.
 */
#include "domain/codes/field_reader.h"

#include "domain/codes/malformed_map_exception.h"

namespace {

// Always throws. The message names the key, the expected kind and the kind found, so the caller
// sees which field broke and how.
[[noreturn]] void wrongKind(const QString& key, Value::Kind expected, const Value& found) {
    throw MalformedMapException(QStringLiteral("field \"%1\" must be a %2, found a %3")
                                    .arg(key, Value::kindName(expected), Value::kindName(found.kind())));
}

// Fails on the first element that is not text. The key passed on carries "[]", so an element error
// reads differently from a wrong kind for the whole field. An empty list gives an empty result.
QStringList texts(const QString& key, const ValueList& list) {
    QStringList result;
    result.reserve(static_cast<qsizetype>(list.size()));
    for (const auto& item : list) {
        if (!item.isText())
            wrongKind(key + QStringLiteral("[]"), Value::Kind::text, item);
        result.append(item.toText());
    }
    return result;
}

}  // namespace

// A missing key and a null value both raise the missing-field error. A present value of another
// kind raises the wrong-kind error instead. The returned reference points into the map given to
// the constructor, so it is valid only while that map lives.
const Value& FieldReader::required(const QString& key, Value::Kind kind) const {
    const Value* value = fields_.find(key);
    if (!value || value->isNull())
        throw MalformedMapException(QStringLiteral("required field \"%1\" is missing").arg(key));
    if (value->kind() != kind)
        wrongKind(key, kind, *value);
    return *value;
}

// Applies the same checks as required, except that absence returns nullptr instead of throwing. A
// present value of the wrong kind still throws, so an optional field that is present must be
// valid.
const Value* FieldReader::optional(const QString& key, Value::Kind kind) const {
    const Value* value = fields_.find(key);
    if (!value || value->isNull())
        return nullptr;
    if (value->kind() != kind)
        wrongKind(key, kind, *value);
    return value;
}

QString FieldReader::requiredText(const QString& key) const { return required(key, Value::Kind::text).toText(); }

std::optional<QString> FieldReader::optionalText(const QString& key) const {
    const Value* value = optional(key, Value::Kind::text);
    return value ? std::optional(value->toText()) : std::nullopt;
}


// Only integer-kind values pass. A decimal stored here throws rather than being truncated.
std::optional<qint64> FieldReader::optionalInt(const QString& key) const {
    const Value* value = optional(key, Value::Kind::integer);
    return value ? std::optional(value->toInt()) : std::nullopt;
}

// The kind must be exactly decimal. A whole number stored as an integer throws rather than being
// widened to double.
double FieldReader::requiredDecimal(const QString& key) const {
    return required(key, Value::Kind::decimal).toDouble();
}

std::optional<double> FieldReader::optionalDecimal(const QString& key) const {
    const Value* value = optional(key, Value::Kind::decimal);
    return value ? std::optional(value->toDouble()) : std::nullopt;
}

bool FieldReader::requiredBool(const QString& key) const { return required(key, Value::Kind::boolean).toBool(); }

std::optional<bool> FieldReader::optionalBool(const QString& key) const {
    const Value* value = optional(key, Value::Kind::boolean);
    return value ? std::optional(value->toBool()) : std::nullopt;
}

DateTime FieldReader::requiredDateTime(const QString& key) const {
    return required(key, Value::Kind::dateTime).toDateTime();
}

std::optional<DateTime> FieldReader::optionalDateTime(const QString& key) const {
    const Value* value = optional(key, Value::Kind::dateTime);
    return value ? std::optional(value->toDateTime()) : std::nullopt;
}

// Checks the list kind first, then each element through texts.
QStringList FieldReader::requiredTextList(const QString& key) const {
    return texts(key, required(key, Value::Kind::list).toList());
}

std::optional<QStringList> FieldReader::optionalTextList(const QString& key) const {
    const Value* value = optional(key, Value::Kind::list);
    return value ? std::optional(texts(key, value->toList())) : std::nullopt;
}

ValueList FieldReader::requiredList(const QString& key) const { return required(key, Value::Kind::list).toList(); }

// Each element must be a map, and the first one that is not throws. An empty list gives an empty
// vector, not nullopt.
std::optional<std::vector<ValueMap>> FieldReader::optionalMapList(const QString& key) const {
    const Value* value = optional(key, Value::Kind::list);
    if (!value)
        return std::nullopt;
    std::vector<ValueMap> maps;
    for (const auto& item : value->toList()) {
        if (!item.isMap())
            wrongKind(key + QStringLiteral("[]"), Value::Kind::map, item);
        maps.push_back(item.toMap());
    }
    return maps;
}

ValueMap FieldReader::requiredMap(const QString& key) const { return required(key, Value::Kind::map).toMap(); }

std::optional<ValueMap> FieldReader::optionalMap(const QString& key) const {
    const Value* value = optional(key, Value::Kind::map);
    return value ? std::optional(value->toMap()) : std::nullopt;
}
