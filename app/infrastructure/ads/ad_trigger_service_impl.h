#pragma once

#include "domain/ads/ad_trigger_service.h"

#include <memory>

class AdLoadService;
class AdPermissionService;
class AnalyticsService;
class AppConfigService;
class LocalStorageService;

// Switches ads on once the counted starts reach the remote threshold and the ads consent allows
// ad requests; they stay on.
class AdTriggerServiceImpl : public AdTriggerService {
    Q_OBJECT
public:
    struct Collaborators {
        std::shared_ptr<LocalStorageService> storage;
        std::shared_ptr<AppConfigService> appConfig;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<AdPermissionService> permission;
        std::shared_ptr<AdLoadService> adLoad;
    };

    explicit AdTriggerServiceImpl(Collaborators collaborators);

    void initValue() override;
    QCoro::Task<> incrementAdTriggerCount(AdTriggers trigger) override;
    bool isAdTriggered() const override;
    QCoro::Task<> triggerAds() override;

private:
    Collaborators c_;
};
