/*
 * Answers typed configuration reads either from the live remote values or from a stored map seeded
 * with the built-in defaults. The active flag and the map are each read from storage once and then
 * cached in members. Writes back to storage are started without waiting for them to finish.
 */
#include "infrastructure/config/firebase_app_config_service.h"

#include "core/async/start_detached.h"
#include "core/config/config.h"

namespace {

const QString remoteConfigActiveKey = QStringLiteral("REMOTE_CONFIG_ACTIVE");
const QString persistentMapKey = QStringLiteral("PERSISTENT_MAP");

}  // namespace

// A missing flag is written as true, and the in-memory value also defaults to true, so remote
// values are used unless storage holds false.
bool FirebaseAppConfigService::isRemoteConfigActive() {
    if (!remoteConfigActive_) {
        if (!storage_->hasData(remoteConfigActiveKey))
            startDetached(storage_->write(remoteConfigActiveKey, true));
        remoteConfigActive_ = storage_->readBool(remoteConfigActiveKey).value_or(true);
    }
    return *remoteConfigActive_;
}

const ValueMap& FirebaseAppConfigService::persistentMap() {
    if (!persistentMap_) {
        const std::optional<ValueMap> stored = storage_->readMap(persistentMapKey);
        // A missing map starts as the defaults and is stored. A stored map keeps its own values
        // and only gains keys added to the defaults since then, which also triggers a write.
        ValueMap map = stored.value_or(Config::defaults());
        bool changed = !stored;
        for (const auto& [key, value] : Config::defaults()) {
            if (!map.contains(key)) {
                map.insert(key, value);
                changed = true;
            }
        }
        if (changed)
            startDetached(storage_->write(persistentMapKey, map));
        persistentMap_ = std::move(map);
    }
    return *persistentMap_;
}

bool FirebaseAppConfigService::getBool(const QString& key) {
    if (isRemoteConfigActive())
        return remoteConfig_.getBool(key);
    const Value value = persistentMap().value(key);
    // A stored value counts as true only as the int 1 or the bool true; anything else, a missing
    // key included, is false.
    return (value.isInt() && value.toInt() == 1) || (value.isBool() && value.toBool());
}

qint64 FirebaseAppConfigService::getInt(const QString& key) {
    if (isRemoteConfigActive())
        return remoteConfig_.getInt(key);
    const Value value = persistentMap().value(key);
    // A non-integer value or a missing key reads as 0; in getString, a non-text value reads as an
    // empty string.
    return value.isInt() ? value.toInt() : 0;
}

QString FirebaseAppConfigService::getString(const QString& key) {
    if (isRemoteConfigActive())
        return remoteConfig_.getString(key);
    const Value value = persistentMap().value(key);
    return value.isText() ? value.toText() : QString();
}
