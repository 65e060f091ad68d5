/*
 * Implements Value's list and map kinds and the ordered map they use. Lists and maps are built
 * once and held behind shared pointers to const data, so copies of a Value share them. Equality,
 * hashing and describe() descend into them recursively. ValueMap keeps its entries in a vector in
 * insertion order, and lookups scan that vector linearly. Keys stay unique because insert()
 * replaces a value in place.
 */
#include "core/values/value.h"

#include <QHash>

Value::Value(ValueList value) : data_(std::make_shared<const ValueList>(std::move(value))) {}

// Each string becomes a text Value, so the result equals a list built element by element from the
// same texts.
Value::Value(const QStringList& value) {
    ValueList list;
    list.reserve(value.size());
    for (const auto& text : value)
        list.emplace_back(text);
    data_ = std::make_shared<const ValueList>(std::move(list));
}

Value::Value(ValueMap value) : data_(std::make_shared<const ValueMap>(std::move(value))) {}

bool Value::operator==(const Value& other) const {
    // Kinds are compared first, so the whole number 1 and the decimal 1.0 are unequal.
    if (kind() != other.kind())
        return false;
    // Lists and maps compare by contents, not by shared pointer. The other kinds compare the held
    // scalars through the variant.
    switch (kind()) {
    case Kind::list:
        return toList() == other.toList();
    case Kind::map:
        return toMap() == other.toMap();
    default:
        return data_ == other.data_;
    }
}

// Matches ==, so equal values give equal hashes. This includes maps that differ only in entry
// order.
size_t Value::hash() const {
    switch (kind()) {
    case Kind::null:
        return 0;
    case Kind::boolean:
        return qHash(toBool());
    case Kind::integer:
        return qHash(toInt());
    case Kind::decimal:
        return qHash(toDouble());
    case Kind::text:
        return qHash(toText());
    case Kind::dateTime:
        // Both the instant and the zone flag are hashed, because DateTime equality compares both.
        return qHashMulti(0, toDateTime().millisecondsSinceEpoch(), toDateTime().isUtc());
    case Kind::list:
        // Order-sensitive, like list equality.
        return hashValues(toList());
    case Kind::map: {
        size_t seed = 0;
        for (const auto& [key, value] : toMap())
            seed ^= qHashMulti(0, key, value.hash());  // order-free, as equality is
        return seed;
    }
    }
    return 0;
}

QString Value::describe() const {
    switch (kind()) {
    case Kind::null:
        return QStringLiteral("null");
    case Kind::boolean:
        return toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::integer:
        return QString::number(toInt());
    case Kind::decimal:
        // Seventeen significant digits print any double so that the text reads back to the same
        // number.
        return QString::number(toDouble(), 'g', 17);
    case Kind::text:
        return QLatin1Char('"') + toText() + QLatin1Char('"');
    case Kind::dateTime:
        return toDateTime().toIso8601String();
    case Kind::list: {
        QStringList parts;
        for (const auto& item : toList())
            parts.append(item.describe());
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case Kind::map: {
        QStringList parts;
        for (const auto& [key, value] : toMap())
            parts.append(key + QStringLiteral(": ") + value.describe());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    }
    return {};
}

QString Value::kindName(Kind kind) {
    switch (kind) {
    case Kind::null: return QStringLiteral("null");
    case Kind::boolean: return QStringLiteral("truth value");
    case Kind::integer: return QStringLiteral("whole number");
    case Kind::decimal: return QStringLiteral("decimal number");
    case Kind::text: return QStringLiteral("text");
    case Kind::dateTime: return QStringLiteral("date-time");
    case Kind::list: return QStringLiteral("list");
    case Kind::map: return QStringLiteral("map");
    }
    return {};
}

// Goes through insert(), so a key repeated in the list keeps its first position and its last
// value.
ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        insert(key, value);
}

// Linear scan. A replaced key keeps its original position, so the order reflects first insertion.
void ValueMap::insert(const QString& key, Value value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

const Value* ValueMap::find(const QString& key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

Value ValueMap::value(const QString& key) const {
    const Value* found = find(key);
    // A present key that holds null and an absent key both give a null value. Use find() or
    // contains() to tell them apart.
    return found ? *found : Value();
}

QStringList ValueMap::keys() const {
    QStringList result;
    for (const auto& entry : entries_)
        result.append(entry.first);
    return result;
}

// Sizes are compared first. Because keys are unique, equal sizes plus every key here matching an
// equal value there mean both maps hold the same entries.
bool ValueMap::operator==(const ValueMap& other) const {
    if (size() != other.size())
        return false;
    for (const auto& [key, value] : entries_) {
        const Value* theirs = other.find(key);
        if (!theirs || !(*theirs == value))
            return false;
    }
    return true;
}

// Chains each element's hash into the running seed, so order counts and [1, 2] and [2, 1]
// generally hash differently.
size_t hashValues(const ValueList& values) {
    size_t seed = 0;
    for (const auto& value : values)
        seed = qHashMulti(seed, value.hash());
    return seed;
}
