/*
 * Checks CoreAmplitudeAnalytics against a local fake HTTP server on a fake clock. The tests cover
 * the batch format, retries, redirects, the periodic upload and the behavior without usable
 * configuration. configure() sets the endpoint URL and the API key. Tests that skip it or set only
 * part of it check that the client stays unbuilt or keeps its events local. Upload failures are
 * expected in the log, never in Crashlytics; the one report comes from an init that cannot build
 * the client.
 */
#include "core/analytics/core_amplitude_analytics.h"
#include "core/crashlytics/core_crashlytics.h"
#include "fakes/fake_clock.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using test::FakeResponse;

// Reads the "events" array of an upload body; a missing array reads as empty.
QJsonArray eventsOf(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("events")).toArray();
}

class CoreAmplitudeAnalyticsTest : public ::testing::Test {
protected:
    void configure() {
        configuration.set(QStringLiteral("amplitude_url"), server.url(QStringLiteral("/2/httpapi")).toString());
        configuration.set(QStringLiteral("amplitude_api_key"), QStringLiteral("project-key"));
    }

    test::ScopedFakeClock clock;
    test::FakeHttpServer server;
    test::ScopedConfiguration configuration;
    CoreCrashlytics crashlytics;
    CoreAmplitudeAnalytics amplitude{std::make_shared<FirebaseCrashlyticsService>(crashlytics)};
};

TEST_F(CoreAmplitudeAnalyticsTest, EventsAndIdentifyCallsLeaveInOrderWithTheirIds) {
    configure();
    // An event logged before init is held and later sent without a user_id.
    test::waitFor(amplitude.logEvent(QStringLiteral("early_event")));
    test::waitFor(amplitude.init());
    // The user id applies only to events logged after this call.
    amplitude.setUserId(QStringLiteral("installation-1"));
    test::waitFor(amplitude.logEvent(QStringLiteral("scan_code"), ValueMap{{QStringLiteral("type"), QStringLiteral("url")}}));
    // A user property leaves as a "$identify" event whose value is sent as the string "true".
    amplitude.setUpNotificationUserProperty(true);
    test::waitFor(amplitude.flush());

    ASSERT_EQ(server.requests().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(server.requests()[0].body).object();
    EXPECT_EQ(server.requests()[0].url.path(), QStringLiteral("/2/httpapi"));
    EXPECT_EQ(body.value(QStringLiteral("api_key")).toString(), QStringLiteral("project-key"));
    const QJsonArray events = eventsOf(server.requests()[0]);
    // Both events and the identify call leave together in one request, in the order they were
    // made.
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0][QStringLiteral("event_type")].toString(), QStringLiteral("early_event"));
    EXPECT_FALSE(events[0].toObject().contains(QStringLiteral("user_id")));
    EXPECT_EQ(events[1][QStringLiteral("event_type")].toString(), QStringLiteral("scan_code"));
    EXPECT_EQ(events[1][QStringLiteral("event_properties")][QStringLiteral("type")].toString(), QStringLiteral("url"));
    EXPECT_EQ(events[1][QStringLiteral("user_id")].toString(), QStringLiteral("installation-1"));
    EXPECT_EQ(events[2][QStringLiteral("event_type")].toString(), QStringLiteral("$identify"));
    EXPECT_EQ(events[2][QStringLiteral("user_properties")][QStringLiteral("$set")][QStringLiteral("notification_permission")]
                  .toString(),
              QStringLiteral("true"));
    // Every event carries the client's device and session ids and its own insert_id; three
    // distinct ids are expected.
    QStringList insertIds;
    for (const QJsonValue& event : events) {
        EXPECT_EQ(event[QStringLiteral("device_id")].toString(), *amplitude.deviceId());
        EXPECT_EQ(static_cast<qint64>(event[QStringLiteral("session_id")].toDouble()), *amplitude.sessionId());
        insertIds.append(event[QStringLiteral("insert_id")].toString());
    }
    EXPECT_EQ(QSet<QString>(insertIds.begin(), insertIds.end()).size(), 3);
}

TEST_F(CoreAmplitudeAnalyticsTest, AServerErrorIsTriedAgainLaterWithTheSameInsertIds) {
    configure();
    int answered = 0;
    // Only the first answer is 500; every later one is 200.
    server.setHandler([&answered](const test::RecordedRequest&) {
        return FakeResponse::json("{}", ++answered == 1 ? 500 : 200);
    });
    test::waitFor(amplitude.init());
    test::waitFor(amplitude.logEvent(QStringLiteral("first")));
    test::waitFor(amplitude.logEvent(QStringLiteral("second")));
    test::waitFor(amplitude.flush());
    ASSERT_EQ(server.requests().size(), 1);

    // The retry fires two seconds later on the fake clock and resends the same events with the
    // same insert_ids.
    clock->advance(std::chrono::seconds(2));
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(eventsOf(server.requests()[0]), eventsOf(server.requests()[1]));
    // After the successful retry the queue is empty, so neither this flush nor a minute more sends
    // anything.
    test::waitFor(amplitude.flush());
    clock->advance(std::chrono::minutes(1));
    // Lets the timers fired by the fake clock run before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

TEST_F(CoreAmplitudeAnalyticsTest, AnUploadRedirectedToAnotherOriginNeverCarriesTheKey) {
    configure();
    test::FakeHttpServer elsewhere;
    server.setHandler([&](const test::RecordedRequest&) {
        // A 307 to another server must not be followed, so the body with the API key never reaches
        // it.
        return FakeResponse::redirect(elsewhere.url(QStringLiteral("/2/httpapi")).toEncoded(), 307);
    });
    test::waitFor(amplitude.init());
    test::waitFor(amplitude.logEvent(QStringLiteral("first")));
    test::waitFor(amplitude.flush());

    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

// The server's answer is no fault of the app: it is logged with its status, never reported.
TEST_F(CoreAmplitudeAnalyticsTest, ARefusedBatchIsDroppedAndLoggedOnce) {
    configure();
    // A 400 drops the batch: two flushes and a minute bring no retry.
    server.setHandler([](const test::RecordedRequest&) { return FakeResponse::json("{}", 400); });
    const test::CapturedLog log;
    test::waitFor(amplitude.init());
    test::waitFor(amplitude.logEvent(QStringLiteral("first")));
    test::waitFor(amplitude.logEvent(QStringLiteral("second")));
    test::waitFor(amplitude.flush());
    test::waitFor(amplitude.flush());
    clock->advance(std::chrono::minutes(1));
    QCoreApplication::processEvents();

    // One log line names the batch size, 2 events, and its status.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(crashlytics.reports().isEmpty());
    EXPECT_EQ(log.messages().filter(QStringLiteral("refused a batch")),
              QStringList{QStringLiteral("not reported (the server answered with status 400): UnusableAnswer: Amplitude "
                                         "refused a batch of 2 events with status 400")});
}

TEST_F(CoreAmplitudeAnalyticsTest, EventsLeaveEveryThirtySecondsOfTheAppsClock) {
    configure();
    test::waitFor(amplitude.init());
    test::waitFor(amplitude.logEvent(QStringLiteral("first")));
    // At 29 seconds nothing has left; the 30th second triggers the upload.
    clock->advance(std::chrono::seconds(29));
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());
    clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 1; }));
}

TEST_F(CoreAmplitudeAnalyticsTest, WithoutConfigurationEverythingStaysOnThisMachine) {
    test::waitFor(amplitude.init());
    // With no configuration the client still counts as built but keeps events and properties in
    // memory.
    EXPECT_TRUE(amplitude.isBuilt());
    test::waitFor(amplitude.logEvent(QStringLiteral("scan_code")));
    amplitude.setUpDefaultAdTriggeredProperty();
    test::waitFor(amplitude.flush());
    clock->advance(std::chrono::minutes(1));
    QCoreApplication::processEvents();

    // The flag is stored as the string "False", not as a boolean.
    ASSERT_EQ(amplitude.events().size(), 1);
    EXPECT_EQ(amplitude.userProperties().value(QStringLiteral("ads_triggered")), Value(QStringLiteral("False")));
}

TEST_F(CoreAmplitudeAnalyticsTest, WithoutItsKeyNothingReachesTheConfiguredServer) {
    // A URL without its key leaves the client unbuilt, so nothing is sent.
    configuration.set(QStringLiteral("amplitude_url"), server.url(QStringLiteral("/2/httpapi")).toString());
    test::waitFor(amplitude.init());
    test::waitFor(amplitude.logEvent(QStringLiteral("scan_code")));
    test::waitFor(amplitude.flush());
    clock->advance(std::chrono::minutes(1));
    QCoreApplication::processEvents();

    EXPECT_FALSE(amplitude.isBuilt());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CoreAmplitudeAnalyticsTest, AnEndpointThatIsNotHttpsLeavesTheClientUnbuiltAndEventsQueued) {
    // A plain http endpoint on another host makes init fail and report once to Crashlytics.
    configuration.set(QStringLiteral("amplitude_url"), QStringLiteral("http://analytics.example.test/2/httpapi"));
    configuration.set(QStringLiteral("amplitude_api_key"), QStringLiteral("project-key"));
    test::waitFor(amplitude.init());

    EXPECT_FALSE(amplitude.isBuilt());
    ASSERT_EQ(crashlytics.reports().size(), 1);
    EXPECT_TRUE(crashlytics.reports()[0].error.contains(QStringLiteral("Amplitude is not built successfully.")));
    test::waitFor(amplitude.logEvent(QStringLiteral("scan_code")));
    // Events are still queued on an unbuilt client, and no device id is made.
    EXPECT_EQ(amplitude.queuedEvents().size(), 1);
    EXPECT_FALSE(amplitude.deviceId());
    // Setting a user property on an unbuilt client throws instead of queuing.
    try {
        amplitude.setUpDefaultAdTriggeredProperty();
        FAIL() << "a user property was set on an unbuilt client";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Amplitude not initialized");
    }
}

TEST_F(CoreAmplitudeAnalyticsTest, UserPropertiesOfTheAbTestTokenAndAttribution) {
    test::waitFor(amplitude.init());
    // An empty test name or an empty variant sets no property.
    amplitude.setUpTestABVariant(QStringLiteral("onboarding_test"), QString());
    amplitude.setUpTestABVariant(QString(), QStringLiteral("B"));
    EXPECT_TRUE(amplitude.userProperties().isEmpty());
    amplitude.setUpTestABVariant(QStringLiteral("onboarding_test"), QStringLiteral("B"));
    amplitude.setUpFirebaseInstallationTokenProperty(QStringLiteral("No valid token"));

    // A payload without af_status adds no campaign.
    amplitude.setUpAttributionViaAppsflyer({{QStringLiteral("payload"), ValueMap{{QStringLiteral("campaign"), QStringLiteral("c")}}}});
    EXPECT_FALSE(amplitude.userProperties().contains(QStringLiteral("campaign")));
    amplitude.setUpAttributionViaAppsflyer(
        {{QStringLiteral("payload"), ValueMap{{QStringLiteral("af_status"), QStringLiteral("Organic")},
                                              {QStringLiteral("media_source"), QStringLiteral("ads")},
                                              {QStringLiteral("campaign"), QStringLiteral("spring")}}}});

    // media_source takes af_status's value rather than the payload's media_source, while adgroup
    // and adgroup_id are set to empty strings.
    const ValueMap expected{{QStringLiteral("onboarding_test"), QStringLiteral("B")},
                            {QStringLiteral("firebase_iat"), QStringLiteral("No valid token")},
                            {QStringLiteral("media_source"), QStringLiteral("Organic")},
                            {QStringLiteral("campaign"), QStringLiteral("spring")},
                            {QStringLiteral("adgroup"), QString()},
                            {QStringLiteral("adgroup_id"), QString()}};
    EXPECT_EQ(amplitude.userProperties(), expected);
}

}  // namespace
