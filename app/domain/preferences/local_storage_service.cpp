/*
 * Implements the typed reads on top of the virtual read. Each one checks the stored kind through
 * readKind, which warns and returns none on a mismatch, then converts with the matching Value
 * getter. Counters and decimals add their own rules on top of that.
 */
#include "domain/preferences/local_storage_service.h"

#include <QLoggingCategory>

#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcPreferences, "tivora.preferences")

}  // namespace

std::optional<Value> LocalStorageService::readKind(const QString& key, Value::Kind kind) const {
    std::optional<Value> value = read(key);
    // An absent key passes through as none without a warning; only a present value of another kind
    // is reported.
    if (!value || value->kind() == kind)
        return value;
    qCWarning(lcPreferences) << "the preference" << key << "holds" << Value::kindName(value->kind()) << "and not"
                             << Value::kindName(kind);
    return std::nullopt;
}

std::optional<bool> LocalStorageService::readBool(const QString& key) const {
    return readAs<bool>(key, Value::Kind::boolean, &Value::toBool);
}

std::optional<qint64> LocalStorageService::readInt(const QString& key) const {
    return readAs<qint64>(key, Value::Kind::integer, &Value::toInt);
}

// Example: a stored -3 or the qint64 maximum reads as 0, and a stored 41 reads as 41, so a caller
// that adds one never overflows. A value of another kind also reads as 0, after readInt's warning.
qint64 LocalStorageService::readCounter(const QString& key) const {
    const qint64 stored = readInt(key).value_or(0);
    if (stored < 0 || stored == std::numeric_limits<qint64>::max())
        return 0;
    return stored;
}

std::optional<double> LocalStorageService::readDouble(const QString& key) const {
    // The file keeps no difference between 2 and 2.0, so a whole number is a decimal too.
    const std::optional<Value> value = read(key);
    // Checked before readAs, so a whole number never reaches readKind and raises no kind-mismatch
    // warning.
    if (value && value->isInt())
        return static_cast<double>(value->toInt());
    return readAs<double>(key, Value::Kind::decimal, &Value::toDouble);
}

std::optional<QString> LocalStorageService::readString(const QString& key) const {
    return readAs<QString>(key, Value::Kind::text, &Value::toText);
}

std::optional<ValueList> LocalStorageService::readList(const QString& key) const {
    return readAs<ValueList>(key, Value::Kind::list, &Value::toList);
}

std::optional<ValueMap> LocalStorageService::readMap(const QString& key) const {
    return readAs<ValueMap>(key, Value::Kind::map, &Value::toMap);
}
