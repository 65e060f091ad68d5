#pragma once

#include "core/remote_config/core_remote_config.h"
#include "domain/config/app_config_service.h"
#include "domain/preferences/local_storage_service.h"

#include <memory>
#include <optional>

// Reads remote configuration from the live values, or from a copy of the defaults kept in the
// preference store when "REMOTE_CONFIG_ACTIVE" holds false there.
class FirebaseAppConfigService : public AppConfigService {
public:
    FirebaseAppConfigService(CoreRemoteConfig& remoteConfig, std::shared_ptr<LocalStorageService> storage)
        : remoteConfig_(remoteConfig), storage_(std::move(storage)) {}

    bool getBool(const QString& key) override;
    qint64 getInt(const QString& key) override;
    QString getString(const QString& key) override;

private:
    bool isRemoteConfigActive();
    const ValueMap& persistentMap();

    CoreRemoteConfig& remoteConfig_;
    std::shared_ptr<LocalStorageService> storage_;
    std::optional<bool> remoteConfigActive_;
    std::optional<ValueMap> persistentMap_;
};
