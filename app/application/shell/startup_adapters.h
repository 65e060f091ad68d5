/*
 * Bundles references to the twelve adapters the start-up drives, so they can be passed as one
 * value. Because the fields are references, the struct owns no adapter, and each adapter must
 * outlive it. A value can be copied, but it cannot be assigned to after it is built.
 */
#pragma once

class CoreAdMob;
class CoreAmplitudeAnalytics;
class CoreAppsflyerAttribution;
class CoreBraze;
class CoreCrashlytics;
class CoreFirebaseAnalytics;
class CoreFirebaseAppCheck;
class CoreFirebaseAuth;
class CoreFirebasePerformanceMonitoring;
class CoreLocalStorage;
class CoreRemoteConfig;
class CoreTikTokBusiness;

// The outside-service adapters the start-up drives.
struct StartupAdapters {
    CoreFirebaseAppCheck& appCheck;
    CoreCrashlytics& crashlytics;
    CoreLocalStorage& localStorage;
    CoreBraze& braze;
    CoreFirebaseAnalytics& firebaseAnalytics;
    CoreRemoteConfig& remoteConfig;
    CoreFirebasePerformanceMonitoring& performanceMonitoring;
    CoreAmplitudeAnalytics& amplitude;
    CoreFirebaseAuth& auth;
    CoreAdMob& adMob;
    CoreAppsflyerAttribution& appsflyer;
    CoreTikTokBusiness& tikTok;

    // The process-wide instance of each.
    static StartupAdapters processWide();
};
