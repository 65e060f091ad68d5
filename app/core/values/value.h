#pragma once

#include "core/time/date_time.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <variant>
#include <vector>

class Value;
class ValueMap;
using ValueList = std::vector<Value>;

// One field value of a record's flat map or property list: null, truth value, whole number,
// decimal number, text, date-time, list or ordered map. Whole numbers and decimals stay apart.
class Value {
public:
    enum class Kind { null, boolean, integer, decimal, text, dateTime, list, map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data_(value) {}
    Value(int value) : data_(static_cast<qint64>(value)) {}
    Value(qint64 value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(QString::fromUtf8(value)) {}
    Value(QString value) : data_(std::move(value)) {}
    Value(DateTime value) : data_(value) {}
    Value(ValueList value);
    Value(const QStringList& value);
    Value(ValueMap value);

    template <class T>
    Value(const std::optional<T>& value) {
        if (value)
            *this = Value(*value);
    }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::null; }
    bool isBool() const { return kind() == Kind::boolean; }
    bool isInt() const { return kind() == Kind::integer; }
    bool isDouble() const { return kind() == Kind::decimal; }
    bool isText() const { return kind() == Kind::text; }
    bool isDateTime() const { return kind() == Kind::dateTime; }
    bool isList() const { return kind() == Kind::list; }
    bool isMap() const { return kind() == Kind::map; }

    // Each throws std::bad_variant_access when the value is of another kind.
    bool toBool() const { return std::get<bool>(data_); }
    qint64 toInt() const { return std::get<qint64>(data_); }
    double toDouble() const { return std::get<double>(data_); }
    const QString& toText() const { return std::get<QString>(data_); }
    const DateTime& toDateTime() const { return std::get<DateTime>(data_); }
    const ValueList& toList() const { return *std::get<std::shared_ptr<const ValueList>>(data_); }
    const ValueMap& toMap() const { return *std::get<std::shared_ptr<const ValueMap>>(data_); }

    bool operator==(const Value& other) const;
    size_t hash() const;
    // A readable form for test output and logs.
    QString describe() const;

    static QString kindName(Kind kind);

private:
    std::variant<std::monostate, bool, qint64, double, QString, DateTime, std::shared_ptr<const ValueList>,
                 std::shared_ptr<const ValueMap>>
        data_;
};

// A map from text keys to values that keeps the order of insertion and keys whose value is null.
class ValueMap {
public:
    using Entry = std::pair<QString, Value>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    // Replaces the value of a present key in place, else appends.
    void insert(const QString& key, Value value);
    bool contains(const QString& key) const { return find(key) != nullptr; }
    // Null when the key is absent.
    const Value* find(const QString& key) const;
    // The value of the key, or a null value when absent.
    Value value(const QString& key) const;
    QStringList keys() const;
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Equal when both hold the same keys with equal values, in any order.
    bool operator==(const ValueMap& other) const;

private:
    std::vector<Entry> entries_;
};

size_t hashValues(const ValueList& values);
