#include "domain/preferences/local_storage_service.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPreferences, "tivora.preferences")

}  // namespace

std::optional<Value> LocalStorageService::readKind(const QString& key, Value::Kind kind) const {
    std::optional<Value> value = read(key);
    if (!value || value->kind() == kind)
        return value;
    qCWarning(lcPreferences) << "the preference" << key << "holds" << Value::kindName(value->kind()) << "and not"
                             << Value::kindName(kind);
    return std::nullopt;
}

std::optional<bool> LocalStorageService::readBool(const QString& key) const {
    const auto value = readKind(key, Value::Kind::boolean);
    return value ? std::optional(value->toBool()) : std::nullopt;
}

std::optional<qint64> LocalStorageService::readInt(const QString& key) const {
    const auto value = readKind(key, Value::Kind::integer);
    return value ? std::optional(value->toInt()) : std::nullopt;
}

std::optional<double> LocalStorageService::readDouble(const QString& key) const {
    // The file keeps no difference between 2 and 2.0, so a whole number is a decimal too.
    const std::optional<Value> value = read(key);
    if (value && value->isInt())
        return static_cast<double>(value->toInt());
    const auto decimal = readKind(key, Value::Kind::decimal);
    return decimal ? std::optional(decimal->toDouble()) : std::nullopt;
}

std::optional<QString> LocalStorageService::readString(const QString& key) const {
    const auto value = readKind(key, Value::Kind::text);
    return value ? std::optional(value->toText()) : std::nullopt;
}

std::optional<ValueList> LocalStorageService::readList(const QString& key) const {
    const auto value = readKind(key, Value::Kind::list);
    return value ? std::optional(value->toList()) : std::nullopt;
}

std::optional<ValueMap> LocalStorageService::readMap(const QString& key) const {
    const auto value = readKind(key, Value::Kind::map);
    return value ? std::optional(value->toMap()) : std::nullopt;
}
