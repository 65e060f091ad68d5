/*
 * Checks that CoreStartupService starts its adapters in waves, gives analytics and messaging one
 * shared anonymous id, and stops at the first failing wave after logging the failure. Each test
 * uses fakes that keep their preferences in a file inside a temporary folder. A second service
 * built over the same fakes therefore sees what the first one stored. A failure is set up with
 * failOn before run(), and the fake Crashlytics reports show what was logged.
 */
#include "application/shell/core_startup_service.h"

#include "fakes/local_startup_adapters.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class CoreStartupServiceTest : public ::testing::Test {
protected:
    // Blocks until the task from execute() completes, so each check sees the finished startup.
    void run() { test::waitFor(service.execute()); }

    test::TempFolder folder;
    // The fakes keep their state in this preferences file, which outlives a single service.
    test::LocalStartupAdapters local{folder.path() + QStringLiteral("/preferences.json")};
    CoreStartupService service{local.adapters(), local.errorLog};
};

TEST_F(CoreStartupServiceTest, StartsEveryServiceAndGivesThemOneAnonymousId) {
    run();
    EXPECT_TRUE(local.appCheck.calls().contains(QStringLiteral("init")));
    EXPECT_TRUE(local.crashlytics.isInitialized());
    EXPECT_TRUE(local.performance.calls().contains(QStringLiteral("init")));
    // Auth gets exactly these two calls in this order: it starts, then signs in anonymously.
    EXPECT_EQ(local.auth.calls().calls(), (QStringList{QStringLiteral("init"), QStringLiteral("loginAnonymously")}));
    EXPECT_EQ(local.adMob.calls().calls(), QStringList{QStringLiteral("init")});
    EXPECT_TRUE(local.crashlytics.reports().isEmpty());

    // Amplitude, Firebase Analytics and Braze must all receive this same non-empty id.
    const QString id = local.amplitude.userId();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(local.firebaseAnalytics.userId(), id);
    EXPECT_TRUE(local.braze.calls().contains(QStringLiteral("identifyUser ") + id));
    // Braze's init can land after execute() returns, so the test polls for it.
    EXPECT_TRUE(test::waitUntil([&] { return local.braze.calls().contains(QStringLiteral("init")); }));

    // A second startup over the same fakes keeps the first id instead of making a new one.
    CoreStartupService again{local.adapters(), local.errorLog};
    test::waitFor(again.execute());
    EXPECT_EQ(local.amplitude.userId(), id);
}

// A failure in a wave lets the rest of that wave run, skips every later step and is logged.
TEST_F(CoreStartupServiceTest, AFailureInWaveOneSkipsTheRest) {
    // AppCheck fails, yet Crashlytics, in the same wave, still starts.
    local.appCheck.calls().failOn(QStringLiteral("init"), QStringLiteral("refused"));
    run();
    EXPECT_TRUE(local.crashlytics.isInitialized());
    EXPECT_TRUE(local.braze.calls().calls().isEmpty());
    EXPECT_TRUE(local.performance.calls().calls().isEmpty());
    EXPECT_TRUE(local.adMob.calls().calls().isEmpty());
    ASSERT_EQ(local.crashlytics.reports().size(), 1);
    EXPECT_TRUE(local.crashlytics.reports()[0].error.contains(QStringLiteral("refused")));
}

TEST_F(CoreStartupServiceTest, AFailureInWaveTwoSkipsSignInAndAds) {
    // Performance fails, yet Braze, in the same wave, still starts; no id is given and sign-in is
    // never tried.
    local.performance.calls().failOn(QStringLiteral("init"), QStringLiteral("refused"));
    run();
    EXPECT_TRUE(local.braze.calls().contains(QStringLiteral("init")));
    EXPECT_TRUE(local.amplitude.userId().isEmpty());
    EXPECT_TRUE(local.auth.calls().calls().isEmpty());
    EXPECT_TRUE(local.adMob.calls().calls().isEmpty());
    EXPECT_EQ(local.crashlytics.reports().size(), 1);
}

TEST_F(CoreStartupServiceTest, AFailedSignInSkipsTheAdNetwork) {
    // The id is given before sign-in, so it survives a failed sign-in; only the ads step is
    // skipped.
    local.auth.calls().failOn(QStringLiteral("loginAnonymously"), QStringLiteral("offline"));
    run();
    EXPECT_FALSE(local.amplitude.userId().isEmpty());
    EXPECT_TRUE(local.adMob.calls().calls().isEmpty());
    EXPECT_EQ(local.crashlytics.reports().size(), 1);
}

TEST_F(CoreStartupServiceTest, AFailureInWaveThreeIsLogged) {
    // The ads step comes last, so by then sign-in has already run.
    local.adMob.calls().failOn(QStringLiteral("init"), QStringLiteral("no fill"));
    run();
    EXPECT_TRUE(local.auth.calls().contains(QStringLiteral("loginAnonymously")));
    EXPECT_EQ(local.crashlytics.reports().size(), 1);
}

TEST_F(CoreStartupServiceTest, AttributionStartsAppsflyerThenTikTok) {
    // AppsFlyer and TikTok are started only by startAttribution(), never by execute().
    test::waitFor(service.startAttribution());
    EXPECT_TRUE(local.appsflyer.calls().contains(QStringLiteral("init")));
    EXPECT_TRUE(local.tikTok.calls().contains(QStringLiteral("init")));

    // A separate set of fakes over its own file, so the failure does not touch the fixture's
    // fakes.
    test::LocalStartupAdapters failing{folder.path() + QStringLiteral("/other.json")};
    failing.appsflyer.calls().failOn(QStringLiteral("init"), QStringLiteral("refused"));
    CoreStartupService other{failing.adapters(), failing.errorLog};
    // Unlike the waves of execute(), a failing AppsFlyer makes the attribution task throw, and
    // TikTok is never called.
    EXPECT_ANY_THROW(test::waitFor(other.startAttribution()));
    EXPECT_TRUE(failing.tikTok.calls().calls().isEmpty());
}

}  // namespace
