#pragma once

#include "domain/preferences/anonymous_installation_id.h"
#include "domain/preferences/local_storage_service.h"

#include <memory>

// The identifier under "anonymous_installation_id"; a new random one is stored when there is none.
class StoredAnonymousInstallationId : public AnonymousInstallationId {
public:
    explicit StoredAnonymousInstallationId(std::shared_ptr<LocalStorageService> storage)
        : storage_(std::move(storage)) {}

    QString value() override;

private:
    std::shared_ptr<LocalStorageService> storage_;
};
