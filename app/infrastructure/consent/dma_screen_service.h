#pragma once

#include "domain/consent/dma_service.h"

#include <memory>

class AppConfigService;
class AttributionService;
class CoreFirebaseAnalytics;
class LocalStorageService;

// Decides whether the European consent screen is due from the remote switch, the stored
// acceptance and the region check, and passes each answer to attribution and analytics.
class DmaScreenService : public DmaService {
public:
    DmaScreenService(std::shared_ptr<AppConfigService> appConfig, std::shared_ptr<LocalStorageService> storage,
                     std::shared_ptr<AttributionService> attribution, CoreFirebaseAnalytics& firebaseAnalytics)
        : appConfig_(std::move(appConfig)),
          storage_(std::move(storage)),
          attribution_(std::move(attribution)),
          firebaseAnalytics_(firebaseAnalytics) {}

    // An unknown region is treated as inside: nobody is recorded as accepted without being asked.
    QCoro::Task<bool> shouldShowDmaScreen() override;
    void sendDmaAcceptance(bool accepted, bool subjectToGdpr) override;

private:
    std::shared_ptr<AppConfigService> appConfig_;
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<AttributionService> attribution_;
    CoreFirebaseAnalytics& firebaseAnalytics_;
};
