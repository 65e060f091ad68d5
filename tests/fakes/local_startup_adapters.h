/*
 * Builds, for one test, a full set of the app's outside-service layers, each held by value in the
 * struct. Several layers take earlier members as constructor arguments, so the members are
 * declared in the order they must be built. Remote configuration and the signed-in user are stored
 * in files next to the given preferences file. adapters() hands the set over as a StartupAdapters
 * bundle.
 */
#pragma once

#include "application/shell/startup_adapters.h"
#include "core/ads/core_ad_mob.h"
#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/app_check/core_firebase_app_check.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/attribution/core_tik_tok_business.h"
#include "core/attribution/desktop_attribution_sdk.h"
#include "core/attribution/tiktok/desktop_tik_tok_native_side.h"
#include "core/attribution/tiktok/tik_tok_business_sdk.h"
#include "core/auth/core_firebase_auth.h"
#include "core/braze/core_braze.h"
#include "core/braze/desktop_messaging_sdk.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/performance/core_firebase_performance_monitoring.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "platform/permissions/system_permissions.h"

#include "fakes/fixed_connectivity_checker.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace test {

// A set of the outside services' local layers of its own, beside the process-wide ones, with the
// preferences in the given file, an error log over its own crash reports and the sign-in's time
// limit for each request.
struct LocalStartupAdapters {
    // Only the preferences file and the sign-in time limit come from the caller; every other
    // member uses its default member initializer.
    explicit LocalStartupAdapters(const QString& preferencesFile,
                                  std::chrono::milliseconds signInLimit = AuthSession::defaultTimeLimit)
        : localStorage(preferencesFile), signInTimeLimit(signInLimit) {}

    // errorLog, signInTimeLimit and tikTokSdk are not part of the bundle; they only feed the other
    // members.
    StartupAdapters adapters() {
        return {appCheck,    crashlytics, localStorage, braze, firebaseAnalytics, remoteConfig,
                performance, amplitude,   auth,         adMob, appsflyer,         tikTok};
    }

    CoreFirebaseAppCheck appCheck;
    CoreCrashlytics crashlytics;
    // Declared after crashlytics, which it wraps, because members are built in declaration order.
    std::shared_ptr<ErrorLogService> errorLog = std::make_shared<FirebaseCrashlyticsService>(crashlytics);
    CoreLocalStorage localStorage;
    // Must come before auth, whose initializer reads it.
    std::chrono::milliseconds signInTimeLimit;
    CoreFirebaseAnalytics firebaseAnalytics{localStorage, errorLog};
    // Kept in the same folder as the preferences file, so each test's temporary folder holds its
    // own remote config.
    CoreRemoteConfig remoteConfig{crashlytics, QFileInfo(localStorage.filePath()).dir().filePath(QStringLiteral("remote-config.json"))};
    CoreFirebasePerformanceMonitoring performance;
    CoreAmplitudeAnalytics amplitude{errorLog};
    // Built with an empty string, an empty list and the process-wide system permissions.
    CoreBraze braze{std::make_shared<DesktopMessagingSdk>(QString(), QStringList()), amplitude,
                    SystemPermissions::instance()};
    // The fixed checker reports the network as connected by default.
    CoreFirebaseAuth auth{errorLog, std::make_shared<FixedConnectivityChecker>(),
                          QFileInfo(localStorage.filePath()).dir().filePath(QStringLiteral("auth-user.json")),
                          signInTimeLimit};
    CoreAdMob adMob;
    CoreAppsflyerAttribution appsflyer{std::make_shared<DesktopAttributionSdk>(), errorLog, amplitude, localStorage,
                                       remoteConfig, nullptr};
    // Declared before tikTok, which takes its address; members are destroyed in reverse order, so
    // it outlives tikTok.
    TikTokBusinessSdk tikTokSdk{std::make_shared<DesktopTikTokNativeSide>()};
    CoreTikTokBusiness tikTok{crashlytics, &tikTokSdk};
};

}  // namespace test
