/*
 * Registers nine outside-service adapters on the locator as factories. Each producer calls the
 * adapter's instance() and wraps it with unowned, so a lookup hands back that process-wide adapter
 * rather than building a new one. Though registered as factories, each lookup calls instance()
 * again and gets the same adapter.
 */
#include "core/di/outside_service_registrations.h"

#include "core/ads/core_ad_mob.h"
#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/attribution/core_tik_tok_business.h"
#include "core/braze/core_braze.h"
#include "core/di/service_locator.h"
#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "core/installations/core_firebase_installations.h"
#include "core/storage/core_local_storage.h"

void registerOutsideServices(ServiceLocator& locator) {
    // Registering any of these types again on the same locator throws ServiceLocatorError, so this
    // runs once per locator unless reset is called first.
    locator.registerFactory<CoreLocalStorage>([] { return unowned(CoreLocalStorage::instance()); });
    locator.registerFactory<CoreAmplitudeAnalytics>([] { return unowned(CoreAmplitudeAnalytics::instance()); });
    locator.registerFactory<CoreBraze>([] { return unowned(CoreBraze::instance()); });
    locator.registerFactory<CoreAppsflyerAttribution>([] { return unowned(CoreAppsflyerAttribution::instance()); });
    locator.registerFactory<CoreAdMob>([] { return unowned(CoreAdMob::instance()); });
    locator.registerFactory<CoreTikTokBusiness>([] { return unowned(CoreTikTokBusiness::instance()); });
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    locator.registerFactory<CoreFirebaseInstallations>([] { return unowned(CoreFirebaseInstallations::instance()); });
    locator.registerFactory<CoreFirebaseAnalytics>([] { return unowned(CoreFirebaseAnalytics::instance()); });
}
