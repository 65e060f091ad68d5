/*
 * Declares StartupService with its collaborators gathered in one struct. Services are held by
 * shared pointers. The core start-up, Amplitude and installations are references to process-wide
 * objects, which must outlive the service, and they make the struct impossible to assign to after
 * it is built. The shell registration builds a new service on each request.
 */
#pragma once

#include "application/shell/core_startup_service.h"
#include "core/analytics/core_amplitude_analytics.h"
#include "core/installations/core_firebase_installations.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/ad_trigger_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/consent/opt_in_session_service.h"
#include "infrastructure/preferences/session_storage_service.h"

#include <memory>

// The bookkeeping of each launch: attribution, session counting, ad triggers, installation token.
class StartupService {
public:
    struct Collaborators {
        std::shared_ptr<SessionStorageService> sessionStorage;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<AdTriggerService> adTrigger;
        std::shared_ptr<OptInSessionService> optInSession;
        CoreStartupService& coreStartup;
        CoreAmplitudeAnalytics& amplitude;
        CoreFirebaseInstallations& installations;
        std::shared_ptr<AdLoadService> adLoad;
    };

    explicit StartupService(Collaborators collaborators) : c_(std::move(collaborators)) {}

    QCoro::Task<> execute();
    QCoro::Task<> startAttribution();

private:
    Collaborators c_;
};
