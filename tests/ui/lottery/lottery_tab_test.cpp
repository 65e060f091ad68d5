/*
 * Runs the lottery tab end to end. The full dependency configuration is loaded and the real shell
 * QML starts, with a temporary folder holding a blank picture set as the camera's file source.
 * `at` and `shown` poll the router location and the QML tree for named view models, and the test
 * drives those view models directly. The destructor empties the process-wide router and resets the
 * locator, so no state carries into the next test.
 */
#include "core/di/configure_dependencies.h"
#include "domain/preferences/local_storage_service.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"
#include "ui/lottery/lottery_camera_screen_view_model.h"
#include "ui/lottery/lottery_form_screen_view_model.h"
#include "ui/shell/app_router.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/shell/splash_screen_controller.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The lottery tab in the real shell over the real container, with a blank picture for a camera.
class LotteryTabTest : public ::testing::Test {
protected:
    LotteryTabTest() {
        // A 320x240 white picture is saved into the temporary folder, and that folder is set as
        // "camera_files" before the dependencies are configured.
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::white);
        blank.save(pictures.filePath(QStringLiteral("blank.png")));
        configuration.set(QStringLiteral("camera_files"), pictures.path());
        test::waitFor(configureDependencies(locator));
        // The help overlay key is stored as true before the shell loads.
        test::waitFor(locator.get<LocalStorageService>()->write(QStringLiteral("lottery_help_presentation_overlay_shown"), true));
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        // A 20 ms splash keeps the wait for the first location short.
        SplashScreenController::setAnimationDuration(20);
        exposeShellToQml(harness->engine());
    }
    ~LotteryTabTest() override {
        harness.reset();
        AppRouter& router = AppRouter::instance();
        while (!router.rootPages().isEmpty())
            router.pop();
        QCoreApplication::processEvents();
        // The locator is reset only after the harness and router pages are gone, since those may
        // still hold services from it.
        locator.reset();
    }

    bool at(const QString& location) const {
        // Allows up to 20 seconds, which covers the splash and the shell's start before the first
        // route.
        return test::waitUntil([&] { return AppRouter::instance().location() == location; }, std::chrono::seconds(20));
    }
    template <class T>
    T* shown(const QString& name) const {
        T* found = nullptr;
        // Polls until a child of that type and name exists; on timeout it returns nullptr, which
        // the caller's ASSERT catches.
        test::waitUntil([&] { return (found = harness->root()->findChild<T*>(name)) != nullptr; });
        return found;
    }

    QTemporaryDir pictures;
    ServiceLocator& locator = ServiceLocator::instance();
    test::ScopedConfiguration configuration;
    std::optional<test::QmlHarness> harness{std::in_place};
};

TEST_F(LotteryTabTest, TheManualFormOpensFromTheCameraAndClosesBackToIt) {
    // The shell must first reach /camera; only then is the lottery camera opened, and closing the
    // form must lead back to it.
    ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")))) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    AppRouter::instance().go(QStringLiteral("/lottery-camera"));
    auto* camera = shown<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
    ASSERT_TRUE(camera);
    camera->enterManually();
    ASSERT_TRUE(at(QStringLiteral("/lottery-camera/lottery-form-screen")));
    auto* form = shown<LotteryFormScreenViewModel>(QStringLiteral("lotteryFormViewModel"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->heading(), QStringLiteral("Ticket manual entry"));
    EXPECT_EQ(form->rowCount(), 1);
    form->close();
    ASSERT_TRUE(at(QStringLiteral("/lottery-camera")));
}

}  // namespace
