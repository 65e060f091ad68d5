/*
 * Tests the settings screen cubit on top of a key-value store kept in a temporary preferences
 * file. The tests check the defaults read from an empty store and that each toggle is written to
 * disk and read back by a new cubit. They also check how stored colour strings are parsed, and
 * that anything unparsable falls back to black on white.
 */
#include "application/settings/settings_screen_cubit.h"

#include "core/storage/core_local_storage.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class SettingsScreenCubitTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    CoreLocalStorage preferences{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(preferences);
};

// With nothing stored, the state equals a default-constructed state, and that state has every flag
// on.
TEST_F(SettingsScreenCubitTest, AnEmptyStoreReadsAllOnAndBlackOnWhite) {
    const SettingsScreenCubit cubit(storage);
    EXPECT_EQ(cubit.state(), SettingsScreenState{});
    EXPECT_TRUE(cubit.state().isVibrationActive && cubit.state().isSoundActive && cubit.state().isRecordEnabled &&
                cubit.state().isDuplicateEnabled);
    EXPECT_EQ(cubit.state().foregroundColor, QColor::fromRgba(0xFF000000));
    EXPECT_EQ(cubit.state().backgroundColor, QColor::fromRgba(0xFFFFFFFF));
}

TEST_F(SettingsScreenCubitTest, EachToggleStoresItsInvertedFlagBeforeShowingIt) {
    SettingsScreenCubit cubit(storage);
    test::waitFor(cubit.toggleVibration());
    test::waitFor(cubit.togglePlaySounds());
    test::waitFor(cubit.toggleRecord());
    test::waitFor(cubit.toggleAllowDuplicatesOnRecord());
    // Record is toggled twice, on to off to on, so its expected stored value is true while the
    // other three are false.
    test::waitFor(cubit.toggleRecord());

    const std::pair<const char*, bool> expected[] = {{"play_vibrations", false},
                                                     {"play_sounds", false},
                                                     {"save_record_enabled", true},
                                                     {"save_duplicated_scans", false}};
    // A second store opened on the same file shows the values reached disk and were not only
    // cached in memory.
    CoreLocalStorage file(folder.filePath(QStringLiteral("preferences.json")));
    test::waitFor(file.init());
    const KeyValueLocalStorageService onDisk(file);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(onDisk.readBool(QString::fromLatin1(key)), value) << key;
    // A new cubit built from the same storage must read back exactly the state that the toggles
    // left behind.
    const SettingsScreenCubit next(storage);
    EXPECT_FALSE(next.state().isVibrationActive);
    EXPECT_TRUE(next.state().isRecordEnabled);
    EXPECT_EQ(next.state(), cubit.state());
}

TEST_F(SettingsScreenCubitTest, StoredColoursAreHexadecimalArgbAndAnythingElseReadsAsTheDefault) {
    struct Case {
        const char* foreground;
        const char* background;
        QRgb expectedForeground;
        QRgb expectedBackground;
    };
    // Eight hex digits in either case are read as ARGB, so alpha 0x80 is kept. Non-hex text, an
    // empty string, a stray z or a ninth digit each give the default colour for that side.
    const Case cases[] = {
        {"ff3048cc", "80ffefbe", 0xFF3048CC, 0x80FFEFBE},
        {"FF131415", "ffffffff", 0xFF131415, 0xFFFFFFFF},
        {"not a colour", "", 0xFF000000, 0xFFFFFFFF},
        {"ff00zz00", "1ffffffff", 0xFF000000, 0xFFFFFFFF},
    };
    SettingsScreenCubit cubit(storage);
    for (const Case& c : cases) {
        test::waitFor(storage->write(QStringLiteral("custom_qr_foreground_color"), QString::fromLatin1(c.foreground)));
        test::waitFor(storage->write(QStringLiteral("custom_qr_background_color"), QString::fromLatin1(c.background)));
        // Each case overwrites both keys first, and changeQrColors reads them again from storage.
        cubit.changeQrColors();
        EXPECT_EQ(cubit.state().foregroundColor.rgba(), c.expectedForeground) << c.foreground;
        EXPECT_EQ(cubit.state().backgroundColor.rgba(), c.expectedBackground) << c.background;
    }
}

}  // namespace
