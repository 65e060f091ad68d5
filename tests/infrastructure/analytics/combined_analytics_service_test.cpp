/*
 * Tests CombinedAnalyticsService over the core Firebase and Amplitude analytics, with Firebase
 * keeping its state in a preference file in a temporary folder. It also tests how
 * FirebaseCrashlyticsService decides between a crash report and a plain log line. The fixture sets
 * up storage, then an installation date, then both analytics services. The before-start test skips
 * every setup step to see what each service does with events logged too early. The crashlytics
 * tests hand exceptions to the error log, then read back the reports and the captured log lines.
 */
#include "infrastructure/analytics/combined_analytics_service.h"
#include "core/storage/core_local_storage.h"
#include "core/async/cancellable_wait.h"
#include "core/plugins/feature_library.h"
#include "domain/backend/functions_not_configured_exception.h"
#include "domain/backend/rest_functions_exception.h"
#include "domain/lottery/no_internet_connection_error.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/captured_log.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CombinedAnalyticsServiceTest : public ::testing::Test {
protected:
    // The write needs storage set up first. It comes before firebase.init so that init already
    // finds the date.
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
    // Each analytics service has its own FirebaseCrashlyticsService, but both write into the one
    // CoreCrashlytics.
    CoreFirebaseAnalytics firebase{storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics)};
    CoreAmplitudeAnalytics amplitude{std::make_shared<FirebaseCrashlyticsService>(crashlytics)};
    // It holds references to firebase and amplitude. Members are destroyed in reverse order, so
    // both outlive it.
    CombinedAnalyticsService analytics{firebase, amplitude};
};

TEST_F(CombinedAnalyticsServiceTest, EachEventReachesBothServicesOnceInOrder) {
    const ValueMap parameters{{QStringLiteral("tracking_status"), QStringLiteral("denied")},
                              {QStringLiteral("count"), 2},
                              {QStringLiteral("first"), true}};
    auto logged = analytics.logEvent(QStringLiteral("enable_tracking"), parameters);
    // With both services set up, logging ends at once: the task is ready without being waited for.
    EXPECT_TRUE(logged.isReady());
    test::waitFor(analytics.logEvent(QStringLiteral("view_dialog_new_version")));

    // std::nullopt stands for an event logged without parameters, and both services must record it
    // that way.
    const QList<AnalyticsEvent> expected{{QStringLiteral("enable_tracking"), parameters},
                                         {QStringLiteral("view_dialog_new_version"), std::nullopt}};
    EXPECT_EQ(firebase.events(), expected);
    EXPECT_EQ(amplitude.events(), expected);
}

TEST_F(CombinedAnalyticsServiceTest, FlushWaitsForAmplitudeAndTheAdPropertyIsSetThere) {
    // One flush of the combined service is one flush of Amplitude.
    test::waitFor(analytics.flush());
    EXPECT_EQ(amplitude.flushCount(), 1);
    // This call is not awaited, so the user property is set at once. Its value is the text "True",
    // not a bool.
    analytics.setUpAdTriggeredProperty();
    EXPECT_EQ(amplitude.userProperties().value(QStringLiteral("ads_triggered")), Value(QStringLiteral("True")));
}

TEST(CombinedAnalyticsServiceBeforeStartTest, AmplitudeQueuesTheNewestHundredAndFirebaseKeepsNothing) {
    test::TempFolder folder;
    CoreLocalStorage storage(folder.filePath(QStringLiteral("preferences.json")));
    CoreCrashlytics crashlytics;
    CoreFirebaseAnalytics firebase(storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics));
    CoreAmplitudeAnalytics amplitude(std::make_shared<FirebaseCrashlyticsService>(crashlytics));
    CombinedAnalyticsService analytics(firebase, amplitude);
    // None of the 105 events reach an initialized service. Firebase keeps none of them. Amplitude
    // queues at most 100 and drops the oldest first, so event_0 to event_4 are lost and event_5
    // leads the queue.
    for (int i = 0; i < 105; ++i)
        test::waitFor(analytics.logEvent(QStringLiteral("event_%1").arg(i)));
    EXPECT_TRUE(firebase.events().isEmpty());
    ASSERT_EQ(amplitude.queuedEvents().size(), 100);
    EXPECT_EQ(amplitude.queuedEvents().first().name, QStringLiteral("event_5"));

    // Setting Amplitude up empties the queue into its sent events in order, so the last one is
    // event_104.
    test::waitFor(amplitude.init());
    EXPECT_TRUE(amplitude.queuedEvents().isEmpty());
    ASSERT_EQ(amplitude.events().size(), 100);
    EXPECT_EQ(amplitude.events().last().name, QStringLiteral("event_104"));
}

TEST(FirebaseCrashlyticsServiceTest, AnErrorBecomesANonFatalReportWithItsStackTrace) {
    CoreCrashlytics crashlytics;
    FirebaseCrashlyticsService errorLog(crashlytics);
    // logError hands back a ready task, yet the report reaches crashlytics later, hence the
    // waitUntil.
    auto logged = errorLog.logError(std::make_exception_ptr(std::runtime_error("lookup failed")),
                                    StackTrace({QStringLiteral("#0 lookup"), QStringLiteral("#1 scan")}));
    EXPECT_TRUE(logged.isReady());
    ASSERT_TRUE(test::waitUntil([&] { return !crashlytics.reports().isEmpty(); }));
    EXPECT_TRUE(crashlytics.reports().first().error.contains(QStringLiteral("lookup failed")));
    // The two frames given are the two frames kept in the report.
    EXPECT_EQ(crashlytics.reports().first().stackTrace.frames().size(), 2);
}

// States the app expects are logged, not reported: only the fault at the end makes a report.
TEST(FirebaseCrashlyticsServiceTest, ExpectedStatesAreLoggedAndOnlyFaultsReported) {
    // Each row is a failure that the app treats as an expected state. The loop logs every row,
    // then one "internal" functions error, which is the only fault.
    const struct {
        const char* name;
        std::exception_ptr failure;
    } expected[] = {
        {"feature library missing", std::make_exception_ptr(FeatureUnavailable("libTivoraTextRecognition.so: not found"))},
        {"cancel", std::make_exception_ptr(LoadCancelled())},
        {"offline", std::make_exception_ptr(FirebaseFunctionsException(FirebaseFunctionsException::networkFailureCode(),
                                                                       QStringLiteral("Host unreachable")))},
        {"too slow", std::make_exception_ptr(FirebaseFunctionsException(FirebaseFunctionsException::networkFailureCode(),
                                                                        QStringLiteral("Timed out"), {}, {},
                                                                        HttpError::Kind::timeout))},
        {"offline over REST", std::make_exception_ptr(RestFunctionsException(
                                  FirebaseFunctionsException::networkFailureCode(), QStringLiteral("Host unreachable")))},
        {"no backend", std::make_exception_ptr(FunctionsNotConfiguredException(QStringLiteral("no address")))},
        {"no connection", std::make_exception_ptr(NoInternetConnectionError())},
    };
    CoreCrashlytics crashlytics;
    FirebaseCrashlyticsService errorLog(crashlytics);
    const test::CapturedLog log;
    for (const auto& c : expected)
        auto logged = errorLog.logError(c.failure, StackTrace::current());
    auto fault = errorLog.logError(std::make_exception_ptr(FirebaseFunctionsException(
                                       QStringLiteral("internal"), QStringLiteral("the answer had no id"))),
                                   StackTrace::current());
    // Waiting for the first report and then settling gives any late second report time to arrive
    // before the count is checked.
    ASSERT_TRUE(test::waitUntil([&] { return !crashlytics.reports().isEmpty(); }));
    test::settle();
    ASSERT_EQ(crashlytics.reports().size(), 1);
    EXPECT_TRUE(crashlytics.reports().first().error.contains(QStringLiteral("the answer had no id")));
    // Each of the seven expected states gives exactly one "not reported" line.
    EXPECT_EQ(log.messages().filter(QStringLiteral("not reported")).size(), std::size(expected))
        << log.messages().join('\n').toStdString();
}

}  // namespace
