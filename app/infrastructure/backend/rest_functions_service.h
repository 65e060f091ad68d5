/*
 * Declares the REST transport, which resolves its base address from the shared configuration on
 * each call and owns its own HTTP client.
 */
#pragma once

#include "core/auth/core_firebase_auth.h"
#include "domain/backend/function_service.h"
#include "domain/config/app_config_service.h"

#include <chrono>
#include <memory>

class HttpClient;
struct HttpResponse;

// Posts the payload as JSON to "<rest_base_url>/v2<path>" and decodes the answer.
class RestFunctionsService : public FunctionService {
public:
    // Every request uses this timeout, which is 30 seconds unless another is given.
    RestFunctionsService(std::shared_ptr<AppConfigService> config, CoreFirebaseAuth& auth,
                         std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Defined out of line so that HttpClient is a complete type where the unique_ptr deletes it;
    // the forward declarations above rely on this.
    ~RestFunctionsService() override;

    QCoro::Task<Value> callFunction(RemoteFunction function, ValueMap payload) override;
    bool isConfigured() override;

private:
    static Value decodeAnswer(const HttpResponse& response);

    std::shared_ptr<AppConfigService> config_;
    CoreFirebaseAuth& auth_;
    std::chrono::milliseconds timeout_;
    std::unique_ptr<HttpClient> client_;
};
