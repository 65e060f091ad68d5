#include "infrastructure/analytics/combined_analytics_service.h"
#include "core/storage/core_local_storage.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CombinedAnalyticsServiceTest : public ::testing::Test {
protected:
    CombinedAnalyticsServiceTest() {
        // Not the first run: Firebase's own first-open event stays out of the way.
        test::waitFor(storage.init());
        test::waitFor(storage.write(QStringLiteral("installation_date"), Value(1)));
        test::waitFor(firebase.init());
        test::waitFor(amplitude.init());
    }

    test::TempFolder folder;
    CoreLocalStorage storage{folder.filePath(QStringLiteral("preferences.json"))};
    CoreCrashlytics crashlytics;
    CoreFirebaseAnalytics firebase{storage, crashlytics};
    CoreAmplitudeAnalytics amplitude{crashlytics};
    CombinedAnalyticsService analytics{firebase, amplitude};
};

TEST_F(CombinedAnalyticsServiceTest, EachEventReachesBothServicesOnceInOrder) {
    const ValueMap parameters{{QStringLiteral("tracking_status"), QStringLiteral("denied")},
                              {QStringLiteral("count"), 2},
                              {QStringLiteral("first"), true}};
    auto logged = analytics.logEvent(QStringLiteral("enable_tracking"), parameters);
    EXPECT_TRUE(logged.isReady());
    test::waitFor(analytics.logEvent(QStringLiteral("view_dialog_new_version")));

    const QList<AnalyticsEvent> expected{{QStringLiteral("enable_tracking"), parameters},
                                         {QStringLiteral("view_dialog_new_version"), std::nullopt}};
    EXPECT_EQ(firebase.events(), expected);
    EXPECT_EQ(amplitude.events(), expected);
}

TEST_F(CombinedAnalyticsServiceTest, FlushWaitsForAmplitudeAndTheAdPropertyIsSetThere) {
    test::waitFor(analytics.flush());
    EXPECT_EQ(amplitude.flushCount(), 1);
    analytics.setUpAdTriggeredProperty();
    EXPECT_EQ(amplitude.userProperties().value(QStringLiteral("ads_triggered")), Value(QStringLiteral("True")));
}

TEST(CombinedAnalyticsServiceBeforeStartTest, AmplitudeQueuesTheNewestHundredAndFirebaseKeepsNothing) {
    test::TempFolder folder;
    CoreLocalStorage storage(folder.filePath(QStringLiteral("preferences.json")));
    CoreCrashlytics crashlytics;
    CoreFirebaseAnalytics firebase(storage, crashlytics);
    CoreAmplitudeAnalytics amplitude(crashlytics);
    CombinedAnalyticsService analytics(firebase, amplitude);
    for (int i = 0; i < 105; ++i)
        test::waitFor(analytics.logEvent(QStringLiteral("event_%1").arg(i)));
    EXPECT_TRUE(firebase.events().isEmpty());
    ASSERT_EQ(amplitude.queuedEvents().size(), 100);
    EXPECT_EQ(amplitude.queuedEvents().first().name, QStringLiteral("event_5"));

    test::waitFor(amplitude.init());
    EXPECT_TRUE(amplitude.queuedEvents().isEmpty());
    ASSERT_EQ(amplitude.events().size(), 100);
    EXPECT_EQ(amplitude.events().last().name, QStringLiteral("event_104"));
}

TEST(FirebaseCrashlyticsServiceTest, AnErrorBecomesANonFatalReportWithItsStackTrace) {
    CoreCrashlytics crashlytics;
    FirebaseCrashlyticsService errorLog(crashlytics);
    auto logged = errorLog.logError(std::make_exception_ptr(std::runtime_error("lookup failed")),
                                    StackTrace({QStringLiteral("#0 lookup"), QStringLiteral("#1 scan")}));
    EXPECT_TRUE(logged.isReady());
    ASSERT_TRUE(test::waitUntil([&] { return !crashlytics.reports().isEmpty(); }));
    EXPECT_TRUE(crashlytics.reports().first().error.contains(QStringLiteral("lookup failed")));
    EXPECT_EQ(crashlytics.reports().first().stackTrace.frames().size(), 2);
}

}  // namespace
