/*
 * Registers the two analytics route observers. Firebase's is one shared instance, created on first
 * use. Amplitude's is a factory that yields a new observer on each request. Both are bound to the
 * process-wide analytics and crash-reporting instances.
 */
#include "ui/analytics/route_observer_registrations.h"

#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/service_locator.h"
#include "ui/analytics/core_amplitude_route_observer.h"
#include "ui/analytics/firebase_analytics_route_observer.h"

void registerRouteObservers(ServiceLocator& locator) {
    locator.registerLazySingleton<FirebaseAnalyticsRouteObserver>(
        [] { return std::make_shared<FirebaseAnalyticsRouteObserver>(CoreFirebaseAnalytics::instance()); });
    // A new one for each navigator.
    locator.registerFactory<CoreAmplitudeRouteObserver>([] {
        return std::make_shared<CoreAmplitudeRouteObserver>(CoreAmplitudeAnalytics::instance(),
                                                            CoreCrashlytics::instance());
    });
}
