/*
 * Tests that CoreFirebaseAnalytics turns queued events, ids, user properties and consent into one
 * upload to a fake HTTP server, and stays silent when it is not fully configured. Each test gets a
 * fake clock, a scoped configuration and preferences kept in a temporary folder. The usual order
 * is init, then logging and settings, then flush, which performs the upload. The first-run marking
 * depends on the "installation_date" value kept in storage, so two instances built over the same
 * storage see a first run only once.
 */
#include "core/analytics/core_firebase_analytics.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/storage/core_local_storage.h"
#include "fakes/fake_clock.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class CoreFirebaseAnalyticsTest : public ::testing::Test {
protected:
    // Storage must be ready before any analytics instance is built, since init reads and writes
    // the installation date through it.
    CoreFirebaseAnalyticsTest() { test::waitFor(storage.init()); }

    void configure() {
        // Points uploads at the fake server, so every request sent lands in server.requests() for
        // inspection.
        configuration.set(QStringLiteral("firebase_analytics_url"), server.url(QStringLiteral("/mp/collect")).toString());
        configuration.set(QStringLiteral("firebase_measurement_id"), QStringLiteral("G-TEST"));
        configuration.set(QStringLiteral("firebase_api_secret"), QStringLiteral("secret"));
    }

    test::ScopedFakeClock clock;
    test::FakeHttpServer server;
    test::ScopedConfiguration configuration;
    test::TempFolder folder;
    // Members are built in declaration order, so the folder exists before storage takes a file
    // path inside it.
    CoreLocalStorage storage{folder.filePath(QStringLiteral("preferences.json"))};
    CoreCrashlytics crashlytics;
};

TEST_F(CoreFirebaseAnalyticsTest, TheMeasurementProtocolCarriesEventsIdsPropertiesAndConsent) {
    configure();
    CoreFirebaseAnalytics analytics(storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics));
    // The body checked below holds only two events, so an event logged before init does not reach
    // the upload.
    test::waitFor(analytics.logEvent(QStringLiteral("before_init")));
    // On this first run, init queues "first_open_app" and the "custom_first_open_time" user
    // property from the fake clock.
    test::waitFor(analytics.init());
    analytics.setUserId(QStringLiteral("installation-1"));
    // Passing false shows up in the body as "ad_personalization": "DENIED".
    analytics.sendThirdPartySharing(false);
    test::waitFor(analytics.logEvent(QStringLiteral("scan_code"), ValueMap{{QStringLiteral("count"), 2}}));
    // One flush sends everything queued as a single request.
    test::waitFor(analytics.flush());

    ASSERT_EQ(server.requests().size(), 1);
    const QUrlQuery query(server.requests()[0].url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("measurement_id")), QStringLiteral("G-TEST"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("api_secret")), QStringLiteral("secret"));
    const QJsonObject body = QJsonDocument::fromJson(server.requests()[0].body).object();
    EXPECT_FALSE(body.value(QStringLiteral("client_id")).toString().isEmpty());
    EXPECT_EQ(body.value(QStringLiteral("user_id")).toString(), QStringLiteral("installation-1"));
    // The fake clock has not moved since init, so now() equals the recorded first-open time, sent
    // as a millisecond string.
    const QString firstOpen = QString::number(clock->now().millisecondsSinceEpoch());
    EXPECT_EQ(body[QStringLiteral("user_properties")][QStringLiteral("custom_first_open_time")][QStringLiteral("value")]
                  .toString(),
              firstOpen);
    EXPECT_EQ(body[QStringLiteral("consent")][QStringLiteral("ad_personalization")].toString(), QStringLiteral("DENIED"));
    const QJsonArray events = body.value(QStringLiteral("events")).toArray();
    // The event init queued comes before the one logged after it.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0][QStringLiteral("name")].toString(), QStringLiteral("first_open_app"));
    EXPECT_EQ(events[1][QStringLiteral("name")].toString(), QStringLiteral("scan_code"));
    EXPECT_EQ(events[1][QStringLiteral("params")][QStringLiteral("count")].toInt(), 2);
}

// Following the redirect would repeat the request at the other server, with api_secret in its
// query; the test asserts that this does not happen.
TEST_F(CoreFirebaseAnalyticsTest, AnUploadRedirectedToAnotherOriginIsNotRepeatedThere) {
    configure();
    test::FakeHttpServer elsewhere;
    server.setHandler([&](const test::RecordedRequest&) {
        return test::FakeResponse::redirect(elsewhere.url(QStringLiteral("/mp/collect")).toEncoded(), 308);
    });
    CoreFirebaseAnalytics analytics(storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics));
    test::waitFor(analytics.init());
    test::waitFor(analytics.logEvent(QStringLiteral("scan_code")));
    test::waitFor(analytics.flush());

    // Exactly one request, so the 308 does not make the client retry at the first server either.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

// configure() is never called here, so no upload address is set.
TEST_F(CoreFirebaseAnalyticsTest, TheFirstRunIsMarkedOnceAndNothingIsSentWithoutConfiguration) {
    {
        // Scoped so that the first instance is destroyed before the later one reads the same
        // storage.
        CoreFirebaseAnalytics firstRun(storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics));
        test::waitFor(firstRun.init());
        ASSERT_EQ(firstRun.events().size(), 1);
        EXPECT_EQ(firstRun.events()[0].name, QStringLiteral("first_open_app"));
        // The first run stores the install time as milliseconds since the epoch.
        EXPECT_EQ(storage.read(QStringLiteral("installation_date")), Value(clock->now().millisecondsSinceEpoch()));
    }
    // A day later the stored installation date already exists, so the later instance queues no
    // first-open event and no property.
    clock->advance(std::chrono::hours(24));
    CoreFirebaseAnalytics laterRun(storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics));
    test::waitFor(laterRun.init());
    EXPECT_TRUE(laterRun.events().isEmpty());
    EXPECT_TRUE(laterRun.userProperties().isEmpty());
    // Only has to complete: with no URL configured there is no address to send to.
    test::waitFor(laterRun.flush());
}

TEST_F(CoreFirebaseAnalyticsTest, WithAKeyMissingNothingReachesTheConfiguredServer) {
    const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("firebase_analytics_url"), server.url(QStringLiteral("/mp/collect")).toString()},
        {QStringLiteral("firebase_measurement_id"), QStringLiteral("G-TEST")},
        {QStringLiteral("firebase_api_secret"), QStringLiteral("secret")}};
    // Without the address nothing could be seen at the server: the other two go missing in turn.
    for (qsizetype absent = 1; absent < keys.size(); ++absent) {
        const QString& missing = keys[absent].first;
        // Only this scoped configuration is filled; the fixture's own configuration stays empty in
        // this test.
        test::ScopedConfiguration partial;
        for (const auto& [key, value] : keys) {
            if (key != missing)
                partial.set(key, value);
        }
        CoreFirebaseAnalytics analytics(storage, std::make_shared<FirebaseCrashlyticsService>(crashlytics));
        test::waitFor(analytics.init());
        test::waitFor(analytics.logEvent(QStringLiteral("scan_code")));
        test::waitFor(analytics.flush());
        // Moving the clock a minute and running the event loop lets any clock-driven upload happen
        // before the server is checked.
        clock->advance(std::chrono::minutes(1));
        QCoreApplication::processEvents();
        // Streaming the missing key names the failing iteration.
        EXPECT_TRUE(server.requests().isEmpty()) << missing.toStdString();
    }
}

}  // namespace
