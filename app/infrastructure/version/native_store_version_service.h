#pragma once

#include "domain/analytics/error_log_service.h"
#include "domain/version/store_version_service.h"

#include <memory>

class HttpClient;

// Asks the store's lookup service ("store_lookup_url" + "/lookup?bundleId=...") for the
// published version. Without a configured address it asks nothing and finds none.
class NativeStoreVersionService : public StoreVersionService {
public:
    explicit NativeStoreVersionService(std::shared_ptr<ErrorLogService> errorLog);
    ~NativeStoreVersionService() override;

    QCoro::Task<std::optional<StoreVersionInfo>> iosStoreVersion() override;

private:
    QCoro::Task<std::optional<StoreVersionInfo>> lookUp(QUrl lookupUrl);

    std::shared_ptr<ErrorLogService> errorLog_;
    std::unique_ptr<HttpClient> client_;
};
