/*
 * Tests CoreRemoteConfig, which answers typed reads of remote values from three sources: local
 * defaults, values activated on an earlier run and kept in a file, and a fetch that init() makes
 * to the URL in the remote_config_url setting. The fixture provides a fake HTTP server, a scoped
 * configuration and a temporary folder for the activated-values file. serve() makes every request
 * get one canned answer. The tests cover defaults without a fetch, trimming of texts, failed
 * fetches that are logged but never reported, falling back to the last good values, values of the
 * wrong type, and a fetch slower than the start's wait.
 */
#include "core/remote_config/core_remote_config.h"
#include "fakes/fake_clock.h"
#include "core/network/http_request.h"
#include "support/captured_log.h"
#include "support/endless_answer_server.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using test::FakeResponse;

class CoreRemoteConfigTest : public ::testing::Test {
protected:
    // Each call replaces the handler and points the setting at the server again, so rows and
    // successive runs in one test can each get their own answer.
    void serve(FakeResponse response) {
        server.setHandler([response](const test::RecordedRequest&) { return response; });
        configuration.set(QStringLiteral("remote_config_url"), server.url(QStringLiteral("/config")).toString());
    }

    QString activatedFile() const { return folder.filePath(QStringLiteral("remote-config.json")); }

    test::TempFolder folder;
    test::FakeHttpServer server;
    test::ScopedConfiguration configuration;
    CoreCrashlytics crashlytics;
    // Members are built in declaration order, so this one comes after folder, which
    // activatedFile() needs.
    CoreRemoteConfig remoteConfig{crashlytics, activatedFile()};
};

TEST_F(CoreRemoteConfigTest, ReadsAnswerTheLocalDefaultsBeforeAndWithoutAFetch) {
    const auto expectDefaults = [this] {
        EXPECT_TRUE(remoteConfig.getBool(QStringLiteral("review_prompt_enabled")));
        EXPECT_FALSE(remoteConfig.getBool(QStringLiteral("show_onboarding_slides")));
        EXPECT_TRUE(remoteConfig.getBool(QStringLiteral("ad_app_open_show")));
        EXPECT_FALSE(remoteConfig.getBool(QStringLiteral("lottery_tabbar_access")));
        EXPECT_EQ(remoteConfig.getInt(QStringLiteral("ad_app_open_min_time_between_ads")), 300);
        EXPECT_EQ(remoteConfig.getInt(QStringLiteral("ad_trigger_start_session")), -1);
        EXPECT_EQ(remoteConfig.getString(QStringLiteral("new_version_dialog_enabled")), QStringLiteral("disabled"));
        EXPECT_EQ(remoteConfig.getString(QStringLiteral("rest_base_url")), QString());
        // A key without a default reads as false, 0 or an empty string, depending on the type
        // asked for.
        EXPECT_FALSE(remoteConfig.getBool(QStringLiteral("no_such_key")));
        EXPECT_EQ(remoteConfig.getInt(QStringLiteral("no_such_key")), 0);
        EXPECT_EQ(remoteConfig.getString(QStringLiteral("no_such_key")), QString());
    };
    expectDefaults();
    // No URL is configured here, so init() must send no request and the reads after it must match
    // the ones before.
    test::waitFor(remoteConfig.init());
    expectDefaults();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

TEST_F(CoreRemoteConfigTest, FetchedValuesServeTheRunWithTextsTrimmedExceptTheTestVariant) {
    // The texts "1", "0" and "true" count as booleans, a JSON false is taken as it is, and numbers
    // arrive as text. Keys missing from the answer, such as ad_app_open_min_time_between_ads, keep
    // their default of 300.
    serve(FakeResponse::json(R"({"entries": {
        "show_onboarding_slides": "1", "lottery_tabbar_access": "true", "review_prompt_enabled": "0",
        "ad_app_open_min_time_away": "45", "ad_interstitial_show": false,
        "rest_base_url": "  https://api.example.test  ", "ab_test_variant": " B ", "ab_test_id": "exp-1"}})"));
    test::waitFor(remoteConfig.init());

    EXPECT_TRUE(remoteConfig.getBool(QStringLiteral("show_onboarding_slides")));
    EXPECT_TRUE(remoteConfig.getBool(QStringLiteral("lottery_tabbar_access")));
    EXPECT_FALSE(remoteConfig.getBool(QStringLiteral("review_prompt_enabled")));
    EXPECT_FALSE(remoteConfig.getBool(QStringLiteral("ad_interstitial_show")));
    EXPECT_EQ(remoteConfig.getInt(QStringLiteral("ad_app_open_min_time_away")), 45);
    EXPECT_EQ(remoteConfig.getInt(QStringLiteral("ad_app_open_min_time_between_ads")), 300);
    EXPECT_EQ(remoteConfig.getString(QStringLiteral("rest_base_url")), QStringLiteral("https://api.example.test"));
    EXPECT_EQ(remoteConfig.getString(QStringLiteral("ab_test_variant")), QStringLiteral("B"));
    // getString trims the value, but the variant getter returns " B " with its spaces.
    EXPECT_EQ(remoteConfig.getCurrentTestABVariant(), QStringLiteral(" B "));
    EXPECT_EQ(remoteConfig.getCurrentTestABId(), QStringLiteral("exp-1"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

// An answer of the service is outside data: one the app cannot use is logged once with its cause,
// never reported; a service that cannot be reached is not even logged.
TEST_F(CoreRemoteConfigTest, AFailedFetchIsLoggedWithItsCauseAndNeverReported) {
    struct Case {
        const char* name;
        FakeResponse response;
        QString logged;
    };
    // Cutting the body off after 2 bytes makes the connection fail in the middle of the answer.
    FakeResponse dropped = FakeResponse::json("{\"entries\": {}}");
    dropped.dropAfterBodyBytes = 2;
    // Made before the rows: it waits for its request as long as the rows before it may take.
    test::EndlessAnswerServer endless(test::EndlessAnswerServer::Framing::chunked, {}, {.time = std::chrono::seconds(60)});
    // The start never stops waiting here, however busy the machine: each row is told by its fetch.
    const test::ScopedFakeClock clock;
    // An empty expected text means the row must log no "refused" line. A 503 and a dropped
    // connection are not logged; a 500, an answer without entries and an oversized answer are. The
    // size-limit row has no body, and the loop uses that to send it to the endless server. Its
    // expected text drops the last character of endless.url() and uses HttpRequest's default
    // maxBodyBytes.
    const Case cases[] = {
        {"unavailable", FakeResponse::json("{}", 503), {}},
        {"network failure", dropped, {}},
        {"server error", FakeResponse::json("{}", 500), QStringLiteral("fetch answered 500")},
        {"answer without entries", FakeResponse::json("[1, 2]"), QStringLiteral("the answer has no entries")},
        {"an answer past its size limit", {},
         QStringLiteral("answer from %1 cut at its size limit of %2 bytes")
             .arg(endless.url().toString().chopped(1))
             .arg(HttpRequest().maxBodyBytes)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own reports and config, so one row's reports cannot hide or fake
        // another's.
        CoreCrashlytics reports;
        CoreRemoteConfig config(reports, activatedFile());
        if (c.response.body.isEmpty())
            configuration.set(QStringLiteral("remote_config_url"), endless.url(QStringLiteral("/config")).toString());
        else
            serve(c.response);
        const test::CapturedLog log;
        test::waitFor(config.init());
        EXPECT_TRUE(reports.reports().isEmpty());
        const QStringList said = log.messages().filter(QStringLiteral("the remote values were refused"));
        if (c.logged.isEmpty()) {
            EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
        } else {
            ASSERT_EQ(said.size(), 1) << log.messages().join('\n').toStdString();
            EXPECT_TRUE(said.first().contains(c.logged)) << said.first().toStdString();
        }
        // Whatever the failure, an unfetched key still reads its default.
        EXPECT_EQ(config.getInt(QStringLiteral("ad_app_open_min_time_between_ads")), 300);
    }
}

TEST_F(CoreRemoteConfigTest, AFailedFetchServesTheValuesActivatedOnTheLastGoodRun) {
    serve(FakeResponse::json(R"({"entries": {"lottery_tabbar_access": "true", "ad_app_open_min_time_away": "45"}})"));
    test::waitFor(remoteConfig.init());
    ASSERT_TRUE(remoteConfig.getBool(QStringLiteral("lottery_tabbar_access")));
    // The file written by a good fetch must not be readable by group or others.
    EXPECT_FALSE(QFileInfo(activatedFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther));

    FakeResponse dropped = FakeResponse::json("{\"entries\": {}}");
    dropped.dropAfterBodyBytes = 2;
    const std::pair<const char*, FakeResponse> failures[] = {
        {"unavailable", FakeResponse::json("{}", 503)},
        {"network failure", dropped},
        {"server error", FakeResponse::json("{}", 500)},
        {"answer without entries", FakeResponse::json("[1, 2]")},
    };
    // Each failing run is a new object on the same activated file, as the next start of the app
    // would be.
    for (const auto& [name, response] : failures) {
        SCOPED_TRACE(name);
        CoreCrashlytics reports;
        CoreRemoteConfig nextRun(reports, activatedFile());
        serve(response);
        test::waitFor(nextRun.init());
        EXPECT_TRUE(nextRun.getBool(QStringLiteral("lottery_tabbar_access")));
        EXPECT_EQ(nextRun.getInt(QStringLiteral("ad_app_open_min_time_away")), 45);
        EXPECT_EQ(nextRun.getInt(QStringLiteral("ad_app_open_min_time_between_ads")), 300);
    }

    // A later good fetch replaces them all.
    serve(FakeResponse::json(R"({"entries": {"ad_app_open_min_time_away": "60"}})"));
    CoreRemoteConfig laterRun(crashlytics, activatedFile());
    test::waitFor(laterRun.init());
    serve(FakeResponse::json("{}", 503));
    CoreRemoteConfig offlineRun(crashlytics, activatedFile());
    test::waitFor(offlineRun.init());
    // lottery_tabbar_access was true only in the first good fetch and is now false again. A good
    // fetch therefore replaces the whole kept set rather than merging into it.
    EXPECT_FALSE(offlineRun.getBool(QStringLiteral("lottery_tabbar_access")));
    EXPECT_EQ(offlineRun.getInt(QStringLiteral("ad_app_open_min_time_away")), 60);
}

// A value of another type than the one its reader asks for is logged once, and its default serves
// (or the empty value of a key without one).
TEST_F(CoreRemoteConfigTest, AValueOfTheWrongTypeIsLoggedOnceAndItsDefaultServes) {
    serve(FakeResponse::json(R"({"entries": {
        "rest_base_url": 12, "lottery_tabbar_access": "yes", "review_prompt_enabled": 2,
        "ad_app_open_min_time_away": "soon", "ad_trigger_start_session": 2.5, "ab_test_id": ["exp-1"],
        "new_version_dialog_enabled": null, "no_default": true}})"));
    test::CapturedLog log;
    test::waitFor(remoteConfig.init());

    // Each row pairs a key with its reader and the value expected. A wrong-typed value falls back
    // to the key's default: "soon" gives 30, 2 for a boolean gives true, 2.5 for an int gives -1,
    // and null gives "disabled". A key without a default gives the empty value, as rest_base_url
    // and no_default do.
    const struct {
        const char* key;
        std::function<Value(const CoreRemoteConfig&, const QString&)> read;
        Value expected;
    } cases[] = {
        {"rest_base_url", &CoreRemoteConfig::getString, QString()},
        {"lottery_tabbar_access", &CoreRemoteConfig::getBool, false},
        {"review_prompt_enabled", &CoreRemoteConfig::getBool, true},
        {"ad_app_open_min_time_away", &CoreRemoteConfig::getInt, 30},
        {"ad_trigger_start_session", &CoreRemoteConfig::getInt, -1},
        {"ab_test_id", [](const CoreRemoteConfig& config, const QString&) { return config.getCurrentTestABId(); },
         QString()},
        {"new_version_dialog_enabled", &CoreRemoteConfig::getString, QStringLiteral("disabled")},
        {"no_default", &CoreRemoteConfig::getString, QString()},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // Each key is read twice, but only one log line per key is allowed.
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(c.read(remoteConfig, key), c.expected) << c.key;
        // The trailing space keeps this key from matching a longer key that begins with it.
        const QStringList said = log.messages().filter(QStringLiteral("remote value of %1 ").arg(key));
        EXPECT_EQ(said.size(), 1) << c.key << ": " << log.messages().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

// A fetch slower than the start's wait is no failure: the start goes on with the values kept
// from the last good fetch, and the late values are kept for the next run, not activated.
TEST_F(CoreRemoteConfigTest, ValuesArrivingAfterTheStartServeFromTheNextRun) {
    serve(FakeResponse::json(R"({"entries": {"ad_app_open_min_time_away": "45"}})"));
    test::waitFor(remoteConfig.init());

    // The fake clock holds the start's wait until advance() is called, so the timeout happens
    // exactly where the test says.
    test::ScopedFakeClock clock;
    FakeResponse slow = FakeResponse::json(R"({"entries": {"lottery_tabbar_access": "true"}})");
    // held makes the server keep this answer back until releaseHeld().
    slow.held = true;
    serve(slow);
    CoreCrashlytics reports;
    CoreRemoteConfig slowRun(reports, activatedFile());
    auto starting = slowRun.init();
    // Waits for the second request (the first was the good fetch above) and for the start's one
    // pending delay. This way advancing the clock cannot come before the wait exists.
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 2 && clock->pendingDelays() == 1; }));
    clock->advance(CoreRemoteConfig::activationWait);
    test::waitFor(std::move(starting));
    // After the timeout the run serves the kept value 45, and none of the held answer's values.
    EXPECT_EQ(slowRun.getInt(QStringLiteral("ad_app_open_min_time_away")), 45);
    EXPECT_FALSE(slowRun.getBool(QStringLiteral("lottery_tabbar_access")));

    server.releaseHeld();
    // The late answer is written to the kept file after the start has finished, so the test polls
    // until it appears.
    ASSERT_TRUE(test::waitUntil([&] {
        QFile kept(activatedFile());
        return kept.open(QIODevice::ReadOnly) && kept.readAll().contains("lottery_tabbar_access");
    }));
    EXPECT_FALSE(slowRun.getBool(QStringLiteral("lottery_tabbar_access")));
    EXPECT_TRUE(reports.reports().isEmpty());

    serve(FakeResponse::json("{}", 503));
    CoreRemoteConfig nextRun(crashlytics, activatedFile());
    test::waitFor(nextRun.init());
    // A later run, even with the service down, reads the late value from the file.
    EXPECT_TRUE(nextRun.getBool(QStringLiteral("lottery_tabbar_access")));
}

}  // namespace
