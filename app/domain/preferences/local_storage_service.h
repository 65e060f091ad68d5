#pragma once

#include "core/values/value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// The preference store: typed reads and writes of JSON values by text key.
class LocalStorageService {
public:
    virtual ~LocalStorageService() = default;

    // The stored value, or none when the key is absent.
    virtual std::optional<Value> read(const QString& key) const = 0;
    virtual bool hasData(const QString& key) const = 0;
    // Sets the value at once; completes when the store has saved it, and fails when it could not,
    // the key then holding its earlier value again.
    virtual QCoro::Task<> write(QString key, Value value) = 0;
    // Sets the value in memory only; it reaches the store with the next write of any key.
    virtual void writeInMemory(const QString& key, const Value& value) = 0;

    // Typed reads: none when the key is absent, or when it holds another type (reported as a
    // warning). A whole number reads as a decimal too.
    std::optional<bool> readBool(const QString& key) const;
    std::optional<qint64> readInt(const QString& key) const;
    std::optional<double> readDouble(const QString& key) const;
    std::optional<QString> readString(const QString& key) const;
    // A stored count that is increased by one: absent, negative or at the largest integer (so
    // damaged) reads as 0 rather than overflow.
    qint64 readCounter(const QString& key) const;
    std::optional<ValueList> readList(const QString& key) const;
    std::optional<ValueMap> readMap(const QString& key) const;

private:
    std::optional<Value> readKind(const QString& key, Value::Kind kind) const;

    template <class T, class Getter>
    std::optional<T> readAs(const QString& key, Value::Kind kind, Getter get) const {
        const std::optional<Value> value = readKind(key, kind);
        return value ? std::optional<T>(std::invoke(get, *value)) : std::nullopt;
    }
};
