/*
 * Registers the error log and analytics as lazy singletons, each built on first request over
 * process-wide adapters, and attribution as a factory, so every request builds a new wrapper over
 * the adapter fetched from the locator.
 */
#include "infrastructure/analytics/analytics_registrations.h"

#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/service_locator.h"
#include "infrastructure/analytics/combined_analytics_service.h"
#include "infrastructure/analytics/core_attribution_service.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"

void registerAnalytics(ServiceLocator& locator) {
    locator.registerLazySingleton<ErrorLogService>(
        [] { return std::make_shared<FirebaseCrashlyticsService>(CoreCrashlytics::instance()); });
    locator.registerLazySingleton<AnalyticsService>([] {
        return std::make_shared<CombinedAnalyticsService>(CoreFirebaseAnalytics::instance(),
                                                          CoreAmplitudeAnalytics::instance());
    });
    // The lambda captures the locator by reference, so the locator must outlive every request for
    // attribution.
    locator.registerFactory<AttributionService>(
        [&locator] { return std::make_shared<CoreAttributionService>(*locator.get<CoreAppsflyerAttribution>()); });
}
