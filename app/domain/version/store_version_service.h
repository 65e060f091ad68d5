#pragma once

#include "domain/version/store_version_info.h"

#include <QCoro/QCoroTask>

#include <optional>

// Looks up the version that the application store publishes.
class StoreVersionService {
public:
    virtual ~StoreVersionService() = default;

    // None when the store lists none or could not be asked; never fails.
    virtual QCoro::Task<std::optional<StoreVersionInfo>> iosStoreVersion() = 0;
};
