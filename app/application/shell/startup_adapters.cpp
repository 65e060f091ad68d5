/*
 * Gathers the process-wide instance of every start-up adapter into one StartupAdapters value.
 */
#include "application/shell/startup_adapters.h"

#include "core/ads/core_ad_mob.h"
#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/app_check/core_firebase_app_check.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/attribution/core_tik_tok_business.h"
#include "core/auth/core_firebase_auth.h"
#include "core/braze/core_braze.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/performance/core_firebase_performance_monitoring.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"

StartupAdapters StartupAdapters::processWide() {
    // The braces fill the reference fields in the order they are declared. This list must
    // therefore keep the struct's order: appCheck, crashlytics, localStorage, braze, and so on
    // through tikTok.
    return {CoreFirebaseAppCheck::instance(),   CoreCrashlytics::instance(),
            CoreLocalStorage::instance(),       CoreBraze::instance(),
            CoreFirebaseAnalytics::instance(),  CoreRemoteConfig::instance(),
            CoreFirebasePerformanceMonitoring::instance(), CoreAmplitudeAnalytics::instance(),
            CoreFirebaseAuth::instance(),       CoreAdMob::instance(),
            CoreAppsflyerAttribution::instance(), CoreTikTokBusiness::instance()};
}
