#pragma once

#include "application/shell/first_route.h"
#include "domain/config/app_config_service.h"
#include "domain/consent/dma_service.h"
#include "infrastructure/preferences/session_storage_service.h"

#include <QCoro/QCoroTask>

#include <memory>

// Chooses the first real page: the consent screen when due, the onboarding on the first launch
// when it is switched on, otherwise the scanner.
class StartupRouterService {
public:
    StartupRouterService(std::shared_ptr<SessionStorageService> sessionStorage, std::shared_ptr<DmaService> dma,
                         std::shared_ptr<AppConfigService> appConfig)
        : sessionStorage_(std::move(sessionStorage)), dma_(std::move(dma)), appConfig_(std::move(appConfig)) {}

    QCoro::Task<FirstRoute> execute(bool comeFromOnboard = false);

private:
    std::shared_ptr<SessionStorageService> sessionStorage_;
    std::shared_ptr<DmaService> dma_;
    std::shared_ptr<AppConfigService> appConfig_;
};
