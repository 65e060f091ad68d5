#include "application/shell/core_startup_service.h"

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
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class CoreStartupServiceTest : public ::testing::Test {
protected:
    void run() { test::waitFor(service.execute()); }

    test::TempFolder folder;
    CoreFirebaseAppCheck appCheck;
    CoreCrashlytics crashlytics;
    CoreLocalStorage localStorage{folder.path() + QStringLiteral("/preferences.json")};
    CoreBraze braze;
    CoreFirebaseAnalytics firebaseAnalytics;
    CoreRemoteConfig remoteConfig{crashlytics};
    CoreFirebasePerformanceMonitoring performance;
    CoreAmplitudeAnalytics amplitude;
    CoreFirebaseAuth auth;
    CoreAdMob adMob;
    CoreAppsflyerAttribution appsflyer;
    CoreTikTokBusiness tikTok;
    CoreStartupService service{StartupAdapters{appCheck, crashlytics, localStorage, braze, firebaseAnalytics,
                                               remoteConfig, performance, amplitude, auth, adMob, appsflyer, tikTok}};
};

TEST_F(CoreStartupServiceTest, StartsEveryServiceAndGivesThemOneAnonymousId) {
    run();
    EXPECT_TRUE(appCheck.calls().contains(QStringLiteral("init")));
    EXPECT_TRUE(crashlytics.isInitialized());
    EXPECT_TRUE(performance.calls().contains(QStringLiteral("init")));
    EXPECT_EQ(auth.calls().calls(), (QStringList{QStringLiteral("init"), QStringLiteral("loginAnonymously")}));
    EXPECT_EQ(adMob.calls().calls(), QStringList{QStringLiteral("init")});
    EXPECT_TRUE(crashlytics.reports().isEmpty());

    const QString id = amplitude.userId();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(firebaseAnalytics.userId(), id);
    EXPECT_TRUE(braze.calls().contains(QStringLiteral("identifyUser ") + id));
    EXPECT_TRUE(test::waitUntil([&] { return braze.calls().contains(QStringLiteral("init")); }));

    CoreStartupService again{StartupAdapters{appCheck, crashlytics, localStorage, braze, firebaseAnalytics,
                                             remoteConfig, performance, amplitude, auth, adMob, appsflyer, tikTok}};
    test::waitFor(again.execute());
    EXPECT_EQ(amplitude.userId(), id);
}

// A failure in a wave lets the rest of that wave run, skips every later step and is logged.
TEST_F(CoreStartupServiceTest, AFailureInWaveOneSkipsTheRest) {
    appCheck.calls().failOn(QStringLiteral("init"), QStringLiteral("refused"));
    run();
    EXPECT_TRUE(crashlytics.isInitialized());
    EXPECT_TRUE(braze.calls().calls().isEmpty());
    EXPECT_TRUE(performance.calls().calls().isEmpty());
    EXPECT_TRUE(adMob.calls().calls().isEmpty());
    ASSERT_EQ(crashlytics.reports().size(), 1);
    EXPECT_TRUE(crashlytics.reports()[0].error.contains(QStringLiteral("refused")));
}

TEST_F(CoreStartupServiceTest, AFailureInWaveTwoSkipsSignInAndAds) {
    performance.calls().failOn(QStringLiteral("init"), QStringLiteral("refused"));
    run();
    EXPECT_TRUE(braze.calls().contains(QStringLiteral("init")));
    EXPECT_TRUE(amplitude.userId().isEmpty());
    EXPECT_TRUE(auth.calls().calls().isEmpty());
    EXPECT_TRUE(adMob.calls().calls().isEmpty());
    EXPECT_EQ(crashlytics.reports().size(), 1);
}

TEST_F(CoreStartupServiceTest, AFailedSignInSkipsTheAdNetwork) {
    auth.calls().failOn(QStringLiteral("loginAnonymously"), QStringLiteral("offline"));
    run();
    EXPECT_FALSE(amplitude.userId().isEmpty());
    EXPECT_TRUE(adMob.calls().calls().isEmpty());
    EXPECT_EQ(crashlytics.reports().size(), 1);
}

TEST_F(CoreStartupServiceTest, AFailureInWaveThreeIsLogged) {
    adMob.calls().failOn(QStringLiteral("init"), QStringLiteral("no fill"));
    run();
    EXPECT_TRUE(auth.calls().contains(QStringLiteral("loginAnonymously")));
    EXPECT_EQ(crashlytics.reports().size(), 1);
}

TEST_F(CoreStartupServiceTest, AttributionStartsAppsflyerThenTikTok) {
    test::waitFor(service.startAttribution());
    EXPECT_TRUE(appsflyer.calls().contains(QStringLiteral("init")));
    EXPECT_TRUE(tikTok.calls().contains(QStringLiteral("init")));

    CoreAppsflyerAttribution failing;
    failing.calls().failOn(QStringLiteral("init"), QStringLiteral("refused"));
    CoreTikTokBusiness untouched;
    CoreStartupService other{StartupAdapters{appCheck, crashlytics, localStorage, braze, firebaseAnalytics,
                                             remoteConfig, performance, amplitude, auth, adMob, failing, untouched}};
    EXPECT_ANY_THROW(test::waitFor(other.startAttribution()));
    EXPECT_TRUE(untouched.calls().calls().isEmpty());
}

}  // namespace
