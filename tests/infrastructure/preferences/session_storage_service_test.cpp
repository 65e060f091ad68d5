#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/settings/local_storage_get_user_config_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One run of the app over the preference file of the test's folder.
struct AppRun {
    explicit AppRun(const test::TempFolder& folder)
        : core(folder.filePath(QStringLiteral("preferences.json"))),
          storage(std::make_shared<KeyValueLocalStorageService>(core)),
          sessions(storage) {
        test::waitFor(core.init());
    }

    // What the start-up sequence does at every launch.
    void startSession() {
        test::waitFor(sessions.increaseSession());
        test::waitFor(sessions.resetSessionFlags());
    }

    CoreLocalStorage core;
    std::shared_ptr<LocalStorageService> storage;
    SessionStorageService sessions;
};

TEST(SessionStorageServiceTest, SessionsAreCountedAndFlagsLastOneSession) {
    test::TempFolder folder;
    {
        AppRun run(folder);
        EXPECT_EQ(run.sessions.currentSession(), 0);
        EXPECT_FALSE(run.sessions.readSessionFlag(SessionFlags::promptReviews));
        run.startSession();
        EXPECT_EQ(run.sessions.currentSession(), 1);
        test::waitFor(run.sessions.setSessionFlag(SessionFlags::promptReviews));
        EXPECT_TRUE(run.sessions.readSessionFlag(SessionFlags::promptReviews));
    }
    AppRun next(folder);
    EXPECT_TRUE(next.sessions.readSessionFlag(SessionFlags::promptReviews));
    next.startSession();
    EXPECT_EQ(next.sessions.currentSession(), 2);
    EXPECT_FALSE(next.sessions.readSessionFlag(SessionFlags::promptReviews));
}

TEST(SessionStorageServiceTest, ACounterOutOfRangeStartsAgainFromZero) {
    test::TempFolder folder;
    AppRun run(folder);
    for (const qint64 stored : {std::numeric_limits<qint64>::max(), qint64(-5), std::numeric_limits<qint64>::min()}) {
        test::waitFor(run.storage->write(QStringLiteral("SESSION_COUNTER"), stored));
        EXPECT_EQ(run.sessions.currentSession(), 0) << stored;
        run.startSession();
        EXPECT_EQ(run.sessions.currentSession(), 1) << stored;
    }
    test::waitFor(run.storage->write(QStringLiteral("SESSION_COUNTER"), std::numeric_limits<qint64>::max() - 1));
    run.startSession();
    EXPECT_EQ(run.sessions.currentSession(), 0);
}

TEST(LocalStorageGetUserConfigServiceTest, SettingsAreOnUntilTheUserTurnsThemOff) {
    test::TempFolder folder;
    AppRun run(folder);
    LocalStorageGetUserConfigService settings(run.storage);
    EXPECT_TRUE(settings.isDuplicateEnabled());
    EXPECT_TRUE(settings.isRecordEnabled());
    EXPECT_TRUE(settings.isVibrationActive());
    EXPECT_TRUE(settings.isSoundActive());

    test::waitFor(run.storage->write(QStringLiteral("save_duplicated_scans"), false));
    test::waitFor(run.storage->write(QStringLiteral("save_record_enabled"), false));
    test::waitFor(run.storage->write(QStringLiteral("play_vibrations"), false));
    test::waitFor(run.storage->write(QStringLiteral("play_sounds"), false));
    EXPECT_FALSE(settings.isDuplicateEnabled());
    EXPECT_FALSE(settings.isRecordEnabled());
    EXPECT_FALSE(settings.isVibrationActive());
    EXPECT_FALSE(settings.isSoundActive());

    test::waitFor(run.storage->write(QStringLiteral("play_sounds"), true));
    EXPECT_TRUE(settings.isSoundActive());
}

TEST(LocalStorageServiceTest, TypedReadsAnswerNoneForAbsentOrMistypedValues) {
    test::TempFolder folder;
    AppRun run(folder);
    LocalStorageService& storage = *run.storage;
    storage.writeInMemory(QStringLiteral("count"), 3);
    storage.writeInMemory(QStringLiteral("name"), QStringLiteral("x"));
    storage.writeInMemory(QStringLiteral("ratio"), 0.5);

    EXPECT_EQ(storage.readInt(QStringLiteral("count")), 3);
    EXPECT_EQ(storage.readDouble(QStringLiteral("count")), 3.0);
    EXPECT_EQ(storage.readDouble(QStringLiteral("ratio")), 0.5);
    EXPECT_EQ(storage.readString(QStringLiteral("name")), QStringLiteral("x"));
    EXPECT_EQ(storage.readBool(QStringLiteral("name")), std::nullopt);
    EXPECT_EQ(storage.readInt(QStringLiteral("ratio")), std::nullopt);
    EXPECT_EQ(storage.readMap(QStringLiteral("count")), std::nullopt);
    EXPECT_EQ(storage.readList(QStringLiteral("absent")), std::nullopt);
}

}  // namespace
