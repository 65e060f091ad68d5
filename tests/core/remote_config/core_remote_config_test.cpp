#include "core/remote_config/core_remote_config.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using test::FakeResponse;

class CoreRemoteConfigTest : public ::testing::Test {
protected:
    void serve(FakeResponse response) {
        server.setHandler([response](const test::RecordedRequest&) { return response; });
        configuration.set(QStringLiteral("remote_config_url"), server.url(QStringLiteral("/config")).toString());
    }

    QString activatedFile() const { return folder.filePath(QStringLiteral("remote-config.json")); }

    test::TempFolder folder;
    test::FakeHttpServer server;
    test::ScopedConfiguration configuration;
    CoreCrashlytics crashlytics;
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
        EXPECT_FALSE(remoteConfig.getBool(QStringLiteral("no_such_key")));
        EXPECT_EQ(remoteConfig.getInt(QStringLiteral("no_such_key")), 0);
        EXPECT_EQ(remoteConfig.getString(QStringLiteral("no_such_key")), QString());
    };
    expectDefaults();
    test::waitFor(remoteConfig.init());
    expectDefaults();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

TEST_F(CoreRemoteConfigTest, FetchedValuesServeTheRunWithTextsTrimmedExceptTheTestVariant) {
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
    EXPECT_EQ(remoteConfig.getCurrentTestABVariant(), QStringLiteral(" B "));
    EXPECT_EQ(remoteConfig.getCurrentTestABId(), QStringLiteral("exp-1"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

TEST_F(CoreRemoteConfigTest, OnlyFailuresOtherThanBeingOfflineAreReported) {
    struct Case {
        const char* name;
        FakeResponse response;
        bool reported;
    };
    FakeResponse dropped = FakeResponse::json("{\"entries\": {}}");
    dropped.dropAfterBodyBytes = 2;
    const Case cases[] = {
        {"unavailable", FakeResponse::json("{}", 503), false},
        {"network failure", dropped, false},
        {"server error", FakeResponse::json("{}", 500), true},
        {"answer without entries", FakeResponse::json("[1, 2]"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoreCrashlytics reports;
        CoreRemoteConfig config(reports, activatedFile());
        serve(c.response);
        test::waitFor(config.init());
        EXPECT_EQ(reports.reports().size(), c.reported ? 1 : 0);
        EXPECT_EQ(config.getInt(QStringLiteral("ad_app_open_min_time_between_ads")), 300);
    }
}

TEST_F(CoreRemoteConfigTest, AFailedFetchServesTheValuesActivatedOnTheLastGoodRun) {
    serve(FakeResponse::json(R"({"entries": {"lottery_tabbar_access": "true", "ad_app_open_min_time_away": "45"}})"));
    test::waitFor(remoteConfig.init());
    ASSERT_TRUE(remoteConfig.getBool(QStringLiteral("lottery_tabbar_access")));
    EXPECT_FALSE(QFileInfo(activatedFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther));

    FakeResponse dropped = FakeResponse::json("{\"entries\": {}}");
    dropped.dropAfterBodyBytes = 2;
    const std::pair<const char*, FakeResponse> failures[] = {
        {"unavailable", FakeResponse::json("{}", 503)},
        {"network failure", dropped},
        {"server error", FakeResponse::json("{}", 500)},
        {"answer without entries", FakeResponse::json("[1, 2]")},
    };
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
    EXPECT_FALSE(offlineRun.getBool(QStringLiteral("lottery_tabbar_access")));
    EXPECT_EQ(offlineRun.getInt(QStringLiteral("ad_app_open_min_time_away")), 60);
}

}  // namespace
