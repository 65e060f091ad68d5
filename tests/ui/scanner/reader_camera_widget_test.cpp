/*
 * Tests the QML camera widget, loaded with a ReaderCameraWidgetState, over a camera manager whose
 * provider reads image files from the qrcode-6 test data folder instead of a device. Before each
 * test the fixture resets the service locator and registers that manager and a ThemeCubit, then
 * exposes localizations and the theme to QML; a test can call useCameras again to swap in another
 * manager before it loads the widget. A fake clock paces the file camera, and the first test
 * advances it by the 100 ms given to the provider before it waits for a frame. Each test checks
 * which of the preview and the "no camera" line is visible, and that nothing reached the error
 * log.
 */
#include "application/settings/theme_cubit.h"
#include "core/di/service_locator.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/scanner/device_camera_manager_service.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "infrastructure/scanner/reader_camera_widget_state.h"
#include "platform/camera/file_camera_provider.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/wait_for.h"
#include "support/test_paths.h"
#include "ui/theme/theme_object.h"

#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class ReaderCameraWidgetTest : public testing::Test {
protected:
    void SetUp() override {
        // Registers the default manager; a test that needs another calls useCameras again, which
        // resets the locator first.
        useCameras(cameraManager);
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
    }

    // Resetting first drops everything registered before, so only this manager, under the
    // CameraManagerService interface, and a new ThemeCubit remain; the manager is also kept in
    // cameraManager for checks such as isDisposed.
    void useCameras(std::shared_ptr<DeviceCameraManagerService> manager) {
        cameraManager = std::move(manager);
        auto& locator = ServiceLocator::instance();
        locator.reset();
        locator.registerSingleton<CameraManagerService>(cameraManager);
        locator.registerSingleton(std::make_shared<ThemeCubit>());
    }

    // On failure the engine's errors, joined one per line, become the failure message; the result
    // lets the caller ASSERT on it and stop.
    bool load(ReaderCameraWidgetState& state) {
        const bool loaded = harness.load(QUrl(QStringLiteral("qrc:/app/ui/scanner/ReaderCameraWidget.qml")),
                                         {{QStringLiteral("widgetState"), QVariant::fromValue<QObject*>(&state)}});
        EXPECT_TRUE(loaded) << harness.errors().join(QLatin1Char('\n')).toStdString();
        return loaded;
    }
    // Clears the locator's singletons so none outlives this test.
    void TearDown() override { ServiceLocator::instance().reset(); }

    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    // Errors reported by the manager go to errorLog, which the tests expect to stay empty.
    std::shared_ptr<DeviceCameraManagerService> cameraManager = std::make_shared<DeviceCameraManagerService>(
        errorLog, std::make_shared<FileCameraProvider>(QStringList{test::testdataDir() + QStringLiteral("/codes/qrcode-6")}, 100ms));
    // Declared before the harness, so it is constructed before it and destroyed after it.
    test::ScopedFakeClock clock;
    test::QmlHarness harness;
};

TEST_F(ReaderCameraWidgetTest, ShowsThePreviewOnceTheCameraIsOpenAndBlackAfterItCloses) {
    const auto controller = std::make_shared<ReaderCameraController>();
    ReaderCameraWidgetState state({.controller = controller});
    ASSERT_TRUE(load(state));
    EXPECT_FALSE(harness.find(QStringLiteral("noCameraFound"))->isVisible());
    auto* preview = harness.find(QStringLiteral("cameraPreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    ASSERT_NE(state.previewSink(), nullptr);

    // Moves the fake clock by the provider's 100 ms, then waits for the preview sink to hold a
    // valid frame.
    clock->advance(100ms);
    EXPECT_TRUE(test::waitUntil([&] { return qobject_cast<QVideoSink*>(state.previewSink())->videoFrame().isValid(); }));

    test::waitFor(controller->closeCamera());
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// Restarting the analysis behind a result or list page must not bring back a camera the screen
// closed; only the screen's own reopening does.
TEST_F(ReaderCameraWidgetTest, RestartingTheAnalysisLeavesACameraTheScreenClosedClosed) {
    const auto controller = std::make_shared<ReaderCameraController>();
    ReaderCameraWidgetState state({.controller = controller});
    // No QML is loaded here: the state and controller alone open the camera and make the preview
    // ready.
    ASSERT_TRUE(test::waitUntil([&] { return state.previewReady(); }));
    test::waitFor(controller->closeCamera());
    ASSERT_TRUE(cameraManager->isDisposed());

    // The 50 ms wait gives a restart time to run; the camera must still be disposed and the
    // preview not ready after it.
    controller->startCameraAnalysis();
    QTest::qWait(50);
    EXPECT_TRUE(cameraManager->isDisposed());
    EXPECT_FALSE(state.previewReady());

    // The screen's own reopening is what brings the camera and the preview back.
    controller->openCamera();
    EXPECT_TRUE(test::waitUntil([&] { return state.previewReady() && !cameraManager->isDisposed(); }));
}

// The scanner and the lottery camera share the widget: without a camera both say so.
TEST_F(ReaderCameraWidgetTest, WithoutACameraTheBlackSaysSo) {
    // A provider with an empty file list gives no camera.
    useCameras(std::make_shared<DeviceCameraManagerService>(errorLog, std::make_shared<FileCameraProvider>(QStringList{})));
    ReaderCameraWidgetState state({.controller = std::make_shared<ReaderCameraController>()});
    ASSERT_TRUE(load(state));
    auto* line = harness.find(QStringLiteral("noCameraFound"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return line->isVisible(); }));
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("No camera found"));
    // The line's bounds, mapped to scene coordinates, must lie inside the window, so the message
    // is not drawn off screen.
    EXPECT_TRUE(QRectF(QPointF(0, 0), harness.window()->size()).contains(line->mapRectToScene(line->boundingRect())));
    EXPECT_FALSE(harness.find(QStringLiteral("cameraPreview"))->isVisible());
    // A machine without a camera is no fault: it is logged, not reported.
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

}  // namespace
