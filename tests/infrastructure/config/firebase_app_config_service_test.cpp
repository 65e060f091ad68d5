/*
 * Tests FirebaseAppConfigService over a file-backed local storage and remote config, both kept in
 * a temporary folder. The stored REMOTE_CONFIG_ACTIVE flag decides where values come from. When
 * the flag is unset, the first read sets it to true and values come from the remote config, with
 * PERSISTENT_MAP left unwritten. When the flag is false, values come from the stored map, which is
 * completed to the size of Config::defaults() and saved again. Saved state is checked through a
 * second storage opened on the same file, as the next start of the app would see it.
 */
#include "core/config/config.h"
#include "infrastructure/config/firebase_app_config_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class FirebaseAppConfigServiceTest : public ::testing::Test {
protected:
    // The storage file has to be loaded before any test reads or writes it, so the constructor
    // waits for init.
    FirebaseAppConfigServiceTest() { test::waitFor(core.init()); }

    // The service of the next start of the app, over what this one saved.
    std::shared_ptr<LocalStorageService> restartedStorage() {
        auto restarted = std::make_shared<CoreLocalStorage>(core.filePath());
        test::waitFor(restarted->init());
        // The returned service is built over *restarted by reference, so each restarted storage is
        // kept in later until the fixture ends.
        later.push_back(restarted);
        return std::make_shared<KeyValueLocalStorageService>(*restarted);
    }

    test::TempFolder folder;
    // Members are built in declaration order and destroyed in reverse, so the temporary folder
    // outlives the storage whose file lives in it.
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
    CoreCrashlytics crashlytics;
    CoreRemoteConfig remoteConfig{crashlytics, folder.filePath(QStringLiteral("remote-config.json"))};
    std::vector<std::shared_ptr<CoreLocalStorage>> later;
};

TEST_F(FirebaseAppConfigServiceTest, TheFirstReadSwitchesToTheLiveValuesAndLeavesThePersistedMapAlone) {
    FirebaseAppConfigService config(remoteConfig, storage);
    EXPECT_TRUE(config.getBool(QStringLiteral("review_prompt_enabled")));
    EXPECT_EQ(config.getInt(QStringLiteral("ad_app_open_min_time_away")), 30);
    EXPECT_EQ(config.getString(QStringLiteral("new_version_dialog_enabled")), QStringLiteral("disabled"));
    // The flag is saved without the read waiting for it, so the test polls freshly opened storages
    // until it appears instead of reading once.
    ASSERT_TRUE(test::waitUntil([this] { return restartedStorage()->hasData(QStringLiteral("REMOTE_CONFIG_ACTIVE")); }));
    EXPECT_EQ(restartedStorage()->readBool(QStringLiteral("REMOTE_CONFIG_ACTIVE")), true);
    EXPECT_FALSE(storage->hasData(QStringLiteral("PERSISTENT_MAP")));
}

TEST_F(FirebaseAppConfigServiceTest, WithLiveValuesSwitchedOffTheStoredMapIsCompletedOnceAndRead) {
    // Storing false before the service is constructed makes it answer from the stored map instead
    // of the live values.
    test::waitFor(storage->write(QStringLiteral("REMOTE_CONFIG_ACTIVE"), false));
    test::waitFor(storage->write(QStringLiteral("PERSISTENT_MAP"),
                                 ValueMap{{QStringLiteral("review_prompt_enabled"), 0},
                                          {QStringLiteral("lottery_tabbar_access"), 1},
                                          {QStringLiteral("ad_app_open_min_time_away"), 90},
                                          {QStringLiteral("rest_base_url"), QStringLiteral("https://api.example.test")}}));
    FirebaseAppConfigService config(remoteConfig, storage);

    EXPECT_FALSE(config.getBool(QStringLiteral("review_prompt_enabled")));
    EXPECT_TRUE(config.getBool(QStringLiteral("lottery_tabbar_access")));
    // These keys are absent from the stored map but still get answers, and a key known nowhere
    // reads as false.
    EXPECT_TRUE(config.getBool(QStringLiteral("ad_app_open_show")));
    EXPECT_FALSE(config.getBool(QStringLiteral("show_onboarding_slides")));
    EXPECT_FALSE(config.getBool(QStringLiteral("no_such_key")));
    EXPECT_EQ(config.getInt(QStringLiteral("ad_app_open_min_time_away")), 90);
    EXPECT_EQ(config.getInt(QStringLiteral("ad_app_open_min_time_between_ads")), 300);
    EXPECT_EQ(config.getString(QStringLiteral("rest_base_url")), QStringLiteral("https://api.example.test"));

    ASSERT_TRUE(test::waitUntil([this] {
        const auto map = restartedStorage()->readMap(QStringLiteral("PERSISTENT_MAP"));
        // The four stored keys have been completed until the map is as large as
        // Config::defaults().
        return map && map->size() == Config::defaults().size();
    }));
    const ValueMap saved = *restartedStorage()->readMap(QStringLiteral("PERSISTENT_MAP"));
    // A stored value keeps precedence over its default, while a key that was missing is filled in
    // with "disabled", the same value the live read gave in the first test.
    EXPECT_EQ(saved.value(QStringLiteral("ad_app_open_min_time_away")), Value(90));
    EXPECT_EQ(saved.value(QStringLiteral("new_version_dialog_enabled")), Value(QStringLiteral("disabled")));
}

TEST_F(FirebaseAppConfigServiceTest, WithLiveValuesSwitchedOffAndNoStoredMapTheDefaultsAreStored) {
    test::waitFor(storage->write(QStringLiteral("REMOTE_CONFIG_ACTIVE"), false));
    FirebaseAppConfigService config(remoteConfig, storage);
    EXPECT_TRUE(config.getBool(QStringLiteral("ad_banner_show")));
    EXPECT_TRUE(config.getBool(QStringLiteral("ad_interstitial_scan_show")));
    EXPECT_EQ(config.getInt(QStringLiteral("ad_trigger_start_session")), -1);
    // This reads the same storage the service writes to, with no wait, right after the reads.
    EXPECT_EQ(storage->readMap(QStringLiteral("PERSISTENT_MAP")), Config::defaults());
}

}  // namespace
