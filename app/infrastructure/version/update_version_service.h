#pragma once

#include "domain/config/app_config_service.h"
#include "domain/version/store_version_service.h"
#include "infrastructure/preferences/session_storage_service.h"

#include <memory>

// Whether to offer the new-version dialog: when remote configuration allows it and the store
// publishes a newer version than the installed one.
class UpdateVersionService {
public:
    UpdateVersionService(std::shared_ptr<SessionStorageService> sessionStorage, std::shared_ptr<AppConfigService> config,
                         std::shared_ptr<StoreVersionService> storeVersionService)
        : sessionStorage_(std::move(sessionStorage)), config_(std::move(config)),
          storeVersionService_(std::move(storeVersionService)) {}

    QCoro::Task<bool> shouldShowUpdateDialog();
    bool isMandatory();

    // Whether the dotted version `store` is greater than `installed`. Missing parts count as 0;
    // a part that is not a whole number makes it false.
    static bool isNewer(const QString& store, const QString& installed);

private:
    std::shared_ptr<SessionStorageService> sessionStorage_;
    std::shared_ptr<AppConfigService> config_;
    std::shared_ptr<StoreVersionService> storeVersionService_;
    std::optional<StoreVersionInfo> storeVersion_;
};
