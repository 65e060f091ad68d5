/*
 * Reads four boolean preferences by key from the shared storage. Nothing is cached, so every call
 * reads the store again and sees the latest change.
 */
#pragma once

#include "domain/preferences/local_storage_service.h"
#include "domain/settings/get_user_config_service.h"

#include <memory>

// The scan-behaviour settings from the preference store; each is on until the user turns it off.
class LocalStorageGetUserConfigService : public GetUserConfigService {
public:
    explicit LocalStorageGetUserConfigService(std::shared_ptr<LocalStorageService> storage)
        : storage_(std::move(storage)) {}

    bool isDuplicateEnabled() const override { return setting(QStringLiteral("save_duplicated_scans")); }
    bool isRecordEnabled() const override { return setting(QStringLiteral("save_record_enabled")); }
    bool isVibrationActive() const override { return setting(QStringLiteral("play_vibrations")); }
    bool isSoundActive() const override { return setting(QStringLiteral("play_sounds")); }

private:
    // readBool returns an empty optional for a key that was never written, and value_or(true)
    // reads that as enabled.
    bool setting(const QString& key) const { return storage_->readBool(key).value_or(true); }

    std::shared_ptr<LocalStorageService> storage_;
};
