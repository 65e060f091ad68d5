/*
 * Runs CoreStartupService with its remote configuration, sign-up, token, Firebase Analytics and
 * Amplitude endpoints all pointed at one local fake HTTP server. The test checks the order in
 * which requests reach it and what they carry. The handler answers /config with an A/B test entry,
 * answers /signUp with tokens, and answers anything else with an empty object. Analytics requests
 * leave only when each client is flushed, so both clients are flushed before the recorded requests
 * are read. The test ends by starting attribution and checking AppsFlyer and TikTok.
 */
#include "application/shell/core_startup_service.h"

#include "fakes/local_startup_adapters.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using test::FakeResponse;

// Parses the request body as a JSON object; a body that does not parse gives an empty object.
QJsonObject bodyOf(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

TEST(StartupAgainstLocalServicesTest, TheServicesStartInTheirOrderAndReachTheirServers) {
    test::FakeHttpServer server;
    // Only the paths named here get meaningful answers; any other path still succeeds with an
    // empty JSON object.
    server.setHandler([](const test::RecordedRequest& request) {
        const QString path = request.url.path();
        if (path == QLatin1String("/config"))
            return FakeResponse::json(R"({"entries": {"ab_test_id": "exp", "ab_test_variant": "B"}})");
        if (path == QLatin1String("/signUp"))
            return FakeResponse::json(R"({"idToken": "id", "refreshToken": "refresh", "expiresIn": "3600"})");
        return FakeResponse::json("{}");
    });
    // Every endpoint and key is set before the adapters and the service are built below.
    test::ScopedConfiguration configuration;
    configuration.set(QStringLiteral("remote_config_url"), server.url(QStringLiteral("/config")).toString());
    configuration.set(QStringLiteral("firebase_analytics_url"), server.url(QStringLiteral("/mp/collect")).toString());
    configuration.set(QStringLiteral("firebase_measurement_id"), QStringLiteral("G-TEST"));
    configuration.set(QStringLiteral("firebase_api_secret"), QStringLiteral("secret"));
    configuration.set(QStringLiteral("amplitude_url"), server.url(QStringLiteral("/2/httpapi")).toString());
    configuration.set(QStringLiteral("amplitude_api_key"), QStringLiteral("key"));
    configuration.set(QStringLiteral("firebase_api_key"), QStringLiteral("key"));
    configuration.set(QStringLiteral("firebase_auth_url"), server.url(QStringLiteral("/signUp")).toString());
    configuration.set(QStringLiteral("firebase_token_url"), server.url(QStringLiteral("/token")).toString());
    configuration.set(QStringLiteral("braze_api_key"), QStringLiteral("key"));
    test::TempFolder folder;
    test::LocalStartupAdapters local{folder.filePath(QStringLiteral("preferences.json"))};
    CoreStartupService service{local.adapters(), local.errorLog};

    // Startup alone sends only /config and /signUp; the two flushes send the analytics batches.
    test::waitFor(service.execute());
    test::waitFor(local.firebaseAnalytics.flush());
    test::waitFor(local.amplitude.flush());

    QStringList paths;
    for (const test::RecordedRequest& request : server.requests())
        paths.append(request.url.path());
    // Remote configuration in the second wave, sign-in after it, analytics when flushed.
    EXPECT_EQ(paths, (QStringList{QStringLiteral("/config"), QStringLiteral("/signUp"), QStringLiteral("/mp/collect"),
                                  QStringLiteral("/2/httpapi")}));
    EXPECT_TRUE(local.crashlytics.reports().isEmpty());
    EXPECT_TRUE(local.auth.currentUser());

    const QString id = local.amplitude.userId();
    ASSERT_FALSE(id.isEmpty());
    // Index 2 is the Firebase request, given the order just checked; its user_id must match
    // Amplitude's id.
    const QJsonObject firebase = bodyOf(server.requests()[2]);
    EXPECT_EQ(firebase.value(QStringLiteral("user_id")).toString(), id);
    EXPECT_EQ(firebase[QStringLiteral("events")][0][QStringLiteral("name")].toString(), QStringLiteral("first_open_app"));
    // The A/B property is set right after Amplitude starts, before the installation's id is given.
    const QJsonArray amplitude = bodyOf(server.requests()[3]).value(QStringLiteral("events")).toArray();
    // Exactly one Amplitude event, whose $set carries the exp entry with the variant B from
    // /config.
    ASSERT_EQ(amplitude.size(), 1);
    EXPECT_EQ(amplitude[0][QStringLiteral("user_properties")][QStringLiteral("$set")][QStringLiteral("exp")].toString(),
              QStringLiteral("B"));
    EXPECT_FALSE(amplitude[0].toObject().contains(QStringLiteral("user_id")));
    // Braze starts asynchronously, and its first recorded call must be init.
    EXPECT_TRUE(test::waitUntil([&] { return local.braze.isStarted(); }));
    EXPECT_EQ(local.braze.calls().calls().indexOf(QStringLiteral("init")), 0);

    // Attribution initializes AppsFlyer with consent adopted; its session starts later, so that
    // check polls.
    test::waitFor(service.startAttribution());
    EXPECT_TRUE(local.appsflyer.isInitialized());
    EXPECT_TRUE(local.appsflyer.isConsentAdopted());
    EXPECT_TRUE(test::waitUntil([&] { return local.appsflyer.isSessionStarted(); }));
    EXPECT_TRUE(local.tikTok.isInitialized());
}

}  // namespace
