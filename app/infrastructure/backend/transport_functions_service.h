/*
 * Declares a FunctionService that delegates each call to one of two injected transports, using the
 * shared configuration to choose.
 */
#pragma once

#include "domain/backend/function_service.h"
#include "domain/config/app_config_service.h"

#include <memory>

// Chooses the transport on every call: REST when "rest_base_url" is set, else callable.
class TransportFunctionsService : public FunctionService {
public:
    TransportFunctionsService(std::shared_ptr<FunctionService> callable, std::shared_ptr<FunctionService> rest,
                              std::shared_ptr<AppConfigService> config)
        : callable_(std::move(callable)), rest_(std::move(rest)), config_(std::move(config)) {}

    QCoro::Task<Value> callFunction(RemoteFunction function, ValueMap payload) override;
    // Reports true when either transport says it is configured; callFunction's choice, by
    // contrast, rests on the REST base address alone.
    bool isConfigured() override { return rest_->isConfigured() || callable_->isConfigured(); }

private:
    std::shared_ptr<FunctionService> callable_;
    std::shared_ptr<FunctionService> rest_;
    std::shared_ptr<AppConfigService> config_;
};
