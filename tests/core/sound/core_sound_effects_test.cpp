/*
 * Tests CoreSoundEffects, which plays the app's own click sound from a URL once it is prepared,
 * and otherwise plays SystemClickSound. It takes a callback that says whether an audio output
 * exists. assetPlayCount() and systemClick.playCount() show which path each click took.
 */
#include "core/sound/core_sound_effects.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(CoreSoundEffectsTest, TwoQuickClicksShareOnePreparationOfTheAppsOwnSound) {
    SystemClickSound systemClick;
    CoreSoundEffects effects(QUrl(QStringLiteral("qrc:/assets/sounds/beep.wav")), systemClick, [] { return true; });
    // Both clicks are requested before either has finished, so both fall within the one
    // preparation.
    auto first = effects.playScanClick();
    auto second = effects.playScanClick();
    test::waitFor(std::move(first));
    test::waitFor(std::move(second));
    EXPECT_TRUE(effects.isPrepared());
    EXPECT_EQ(effects.assetPlayCount(), 2);
    EXPECT_EQ(systemClick.playCount(), 0);
}

TEST(CoreSoundEffectsTest, AMissingOrUndecodableSoundFallsBackToTheSystemClickEveryTime) {
    test::TempFolder folder;
    QFile broken(folder.filePath(QStringLiteral("broken.wav")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // 2048 copies of one byte give a file that exists but cannot be decoded as a sound.
    broken.write(QByteArray(2048, '\x5a'));
    broken.close();
    for (const QString& path : {folder.filePath(QStringLiteral("missing.wav")), broken.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        SystemClickSound systemClick;
        CoreSoundEffects effects(QUrl::fromLocalFile(path), systemClick, [] { return true; });
        test::waitFor(effects.playScanClick());
        test::waitFor(effects.playScanClick());
        EXPECT_TRUE(effects.hasFailed());
        EXPECT_EQ(effects.assetPlayCount(), 0);
        EXPECT_EQ(systemClick.playCount(), 2);
    }
}

TEST(CoreSoundEffectsTest, WithoutAnAudioOutputTheSystemClickServesAndNothingIsLoaded) {
    SystemClickSound systemClick;
    // The callback reports no audio output, so the asset is never prepared and every click goes to
    // the system sound.
    CoreSoundEffects effects(QUrl(QStringLiteral("qrc:/assets/sounds/beep.wav")), systemClick, [] { return false; });
    test::waitFor(effects.playScanClick());
    test::waitFor(effects.playScanClick());
    EXPECT_TRUE(effects.hasFailed());
    EXPECT_EQ(effects.assetPlayCount(), 0);
    EXPECT_EQ(systemClick.playCount(), 2);
}

}  // namespace
