/*
 * Tests that Qt Multimedia is only loaded when a camera is first used, and that cameras and sound
 * effects cope without the multimedia feature library. The load check runs a disabled test in a
 * fresh child process of this same binary. That test scans the loaded objects before and after
 * listing cameras. The last test builds MultimediaLibrary on a file that does not exist.
 */
#include "core/plugins/multimedia_library.h"

#include "core/sound/core_sound_effects.h"
#include "platform/camera/qt_camera_provider.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <link.h>

#include <cstring>

namespace {

// Whether a shared object whose file name holds `name` is loaded in this process.
bool isLoaded(const char* name) {
    struct Search {
        const char* name;
        bool found;
    } search{name, false};
    // dl_iterate_phdr calls the lambda once for each loaded object, and returning 0 lets it
    // continue. Once any name contains the search text, `found` stays true.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            search->found = search->found || (info->dlpi_name && std::strstr(info->dlpi_name, search->name));
            return 0;
        },
        &search);
    return search.found;
}

// Run by the test below in a process of its own, where nothing has used a camera or a sound yet.
TEST(MultimediaLibraryTest, DISABLED_ChildOpensItOnTheFirstUseOfACamera) {
    QtCameraProvider cameras;
    CoreSoundEffects::instance();
    EXPECT_FALSE(isLoaded("libTivoraMultimedia.so"));
    EXPECT_FALSE(isLoaded("libQt6Multimedia.so"));
    test::waitFor(cameras.availableCameras());
    EXPECT_TRUE(isLoaded("libTivoraMultimedia.so"));
    EXPECT_TRUE(isLoaded("libQt6Multimedia.so"));
}

TEST(MultimediaLibraryTest, QtMultimediaLoadsOnlyOnTheFirstUseOfACamera) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Rerunning this binary with only the disabled test selected gives that test a process where
    // no earlier test has loaded either library.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=MultimediaLibraryTest.DISABLED_ChildOpensItOnTheFirstUseOfACamera")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A zero exit code would also follow if the filter matched no test, so the pass line proves
    // that the child test really ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(MultimediaLibraryTest, WithoutItTheCamerasFailNamingItAndTheSystemClickServes) {
    MultimediaLibrary missing(QStringLiteral("libTivoraNothing.so"));
    QtCameraProvider cameras(missing);
    try {
        test::waitFor(cameras.availableCameras());
        ADD_FAILURE() << "the cameras were listed";
    } catch (const FeatureUnavailable& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Multimedia is not available"), std::string::npos) << message;
        EXPECT_NE(message.find("libTivoraNothing.so"), std::string::npos) << message;
    }

    SystemClickSound systemClick;
    // Given the same missing library, the sound effects cannot play their asset and use the system
    // click once instead.
    CoreSoundEffects effects(QUrl(QStringLiteral("qrc:/assets/sounds/beep.wav")), systemClick, [] { return true; }, missing);
    test::waitFor(effects.playScanClick());
    EXPECT_TRUE(effects.hasFailed());
    EXPECT_EQ(systemClick.playCount(), 1);
}

}  // namespace
