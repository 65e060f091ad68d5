/*
 * Checks the reader camera widget state against a camera that plays saved pictures as frames every
 * 100 ms on a fake clock. A CountingReader stands in for the frame reader and counts the frames it
 * is given, reads and answers; a RecordingScanner records hits, its lock and frames without a
 * code. The tests pin down the analysis cycle: the first frame after a start is dropped, one frame
 * is analysed at a time, nothing is analysed while the scanner holds the lock, and a pause follows
 * each answer. Others check that late answers never reach the scanner after a stop or close, and
 * how window and lifecycle changes close and reopen the camera.
 */
#include "infrastructure/scanner/reader_camera_widget_state.h"

#include "core/async/completer.h"
#include "core/di/service_locator.h"
#include "fakes/counting_frame_reader.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_scanner.h"
#include "infrastructure/scanner/device_camera_manager_service.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "platform/camera/file_camera_provider.h"
#include "support/decoded_camera_files.h"
#include "support/code_pictures.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QGuiApplication>
#include <QVideoSink>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

// Each advance by this much moves the file camera on by one frame.
constexpr auto frameInterval = 100ms;

using CountingReader = test::CountingFrameReader;

class ReaderCameraWidgetStateTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        auto& locator = ServiceLocator::instance();
        locator.reset();
        locator.registerSingleton<ErrorLogService>(errorLog);
        locator.registerSingleton<CameraManagerService>(cameraManager);
        // The factory hands out the one shared reader each time, so its counts cover every frame
        // the widget gives any reader it resolves.
        locator.registerFactory<ReadBarcodeFromCamera>([reader = reader] { return reader; });
        controller = std::make_shared<ReaderCameraController>();
    }
    void TearDown() override {
        // The widget is destroyed before the locator reset, while the services it was given are
        // still registered.
        widget.reset();
        test::finishBackgroundWork();
        ServiceLocator::instance().reset();
    }

    // Opens a camera widget that analyses frames of a camera playing `picture`.
    void open(const QImage& picture) {
        // The picture is saved into the folder the FileCameraProvider plays and decoded up front
        // against the fake clock.
        pictures.append(test::savePicture(picture, folder.path(), QStringLiteral("frame")));
        ASSERT_TRUE(test::decodeCameraFiles({pictures.last()}, *clock));
        widget = std::make_unique<ReaderCameraWidgetState>(ReaderCameraWidgetParams{
            .analyzeFrames = true, .controller = controller, .scanner = &scanner});
        widget->setPreviewSink(&preview);
        // shown counts frames delivered to the preview, whether or not they are analysed.
        QObject::connect(&preview, &QVideoSink::videoFrameChanged, [this] { ++shown; });
        test::settle();
    }

    void advance(std::chrono::milliseconds duration) { test::advance(*clock, duration); }

    void nextFrames(int count) {
        for (int i = 0; i < count; ++i)
            advance(frameInterval);
    }

    // Frames are read on a worker: the pause after a frame starts once its answer is back.
    void waitForAnswers(int count) {
        // settle after the answer lets the widget handle it before the clock moves again, so pause
        // timings count from that point.
        ASSERT_TRUE(test::waitUntil([&] { return reader->answered == count; }));
        test::settle();
    }

    test::ScopedFakeClock clock;
    test::TempFolder folder;
    QStringList pictures;
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<DeviceCameraManagerService> cameraManager =
        std::make_shared<DeviceCameraManagerService>(errorLog, std::make_shared<FileCameraProvider>(QStringList{folder.path()}, frameInterval));
    std::shared_ptr<CountingReader> reader = std::make_shared<CountingReader>();
    std::shared_ptr<ReaderCameraController> controller;
    test::RecordingScanner scanner;
    QVideoSink preview;
    int shown = 0;
    std::unique_ptr<ReaderCameraWidgetState> widget;
};

const QSize frameSize(640, 480);

QImage codeFrame() {
    return test::pictureWithQrCode(QStringLiteral("https://example.org/tivora"), frameSize, {320, 240});
}

// What the X11 platform does when the window manager unmaps a shown window (another workspace):
// the window stays visible and is no longer exposed. The offscreen platform never does it itself.
void takeOffTheScreen(QWindow& window) {
    // Clears the private exposed flag, then sends an expose event with an empty region, so
    // listeners see the window unexposed while it stays visible.
    qt_window_private(&window)->exposed = false;
    QExposeEvent unexposed{QRegion()};
    QCoreApplication::sendEvent(&window, &unexposed);
}

// A plain white frame with no code, so the reader answers without a hit.
QImage emptyFrame() {
    QImage picture(frameSize, QImage::Format_Grayscale8);
    picture.fill(255);
    return picture;
}

TEST_F(ReaderCameraWidgetStateTest, AnalysesOneFrameAtATimeHoldingTheLockThenPausing) {
    open(codeFrame());
    EXPECT_TRUE(widget->previewReady());

    // The first frame is shown in the preview but not analysed.
    nextFrames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(reader->frames, 0) << "the first frame after a start is dropped";

    // The second frame is the first one given to the reader.
    nextFrames(1);
    EXPECT_EQ(reader->frames, 1);
    waitForAnswers(1);
    ASSERT_EQ(scanner.detected.size(), 1);
    EXPECT_EQ(scanner.detected.first(),
              ReadCodeResponse(QStringLiteral("https://example.org/tivora"), CodeSymbologies::QR_CODE));
    // The scanner took the hit and keeps the lock until release is called.
    EXPECT_TRUE(scanner.locked);

    // Twenty frames, 2 s, with the lock held give the reader nothing.
    nextFrames(20);
    EXPECT_EQ(reader->frames, 1) << "no frame is analysed while the scanner holds the lock";
    EXPECT_EQ(scanner.detected.size(), 1);

    scanner.release();
    test::settle();
    // 700 ms after the release is still inside the pause.
    advance(700ms);
    EXPECT_EQ(reader->frames, 1) << "nor during the pause after it";
    // Two more frames bring the time to 900 ms after the release; the pause is over and one more
    // frame is analysed.
    nextFrames(2);
    EXPECT_EQ(reader->frames, 2);
    waitForAnswers(2);
    EXPECT_EQ(scanner.detected.size(), 2);
    EXPECT_EQ(scanner.framesWithoutCode, 0);
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(ReaderCameraWidgetStateTest, FramesWithoutACodeArePausedBetweenToo) {
    open(emptyFrame());
    nextFrames(2);
    EXPECT_EQ(reader->frames, 1);
    waitForAnswers(1);
    // After an answer with no code, seven frames (700 ms) give the reader nothing and the second
    // frame after them is analysed: the same pause as after a hit.
    nextFrames(7);
    EXPECT_EQ(reader->frames, 1);
    nextFrames(2);
    EXPECT_EQ(reader->frames, 2);
    waitForAnswers(2);
    EXPECT_TRUE(scanner.detected.isEmpty());
    EXPECT_EQ(scanner.framesWithoutCode, 2) << "the scanner hears that the code has left the picture";
}

TEST_F(ReaderCameraWidgetStateTest, AnalysisStopsAndRestartsWhileThePreviewGoesOn) {
    open(emptyFrame());
    nextFrames(2);
    ASSERT_EQ(reader->frames, 1);
    waitForAnswers(1);

    // Analysis stops while the camera and preview go on, so twelve more frames are shown and none
    // is read.
    controller->stopCameraAnalysis();
    test::settle();
    const int shownBefore = shown;
    nextFrames(12);
    EXPECT_EQ(reader->frames, 1);
    EXPECT_EQ(shown, shownBefore + 12);
    EXPECT_TRUE(widget->previewReady());

    // A restart drops its first frame, just as an open does.
    controller->startCameraAnalysis();
    test::settle();
    nextFrames(1);
    EXPECT_EQ(reader->frames, 1) << "the first frame after the restart is dropped";
    nextFrames(1);
    EXPECT_EQ(reader->frames, 2);
}

TEST_F(ReaderCameraWidgetStateTest, AFailedFrameIsLoggedAndAnalysisGoesOn) {
    // The reader fails on its first frame; the failure is logged and no hit is given.
    reader->failingFrame = 1;
    open(codeFrame());
    nextFrames(2);
    EXPECT_EQ(reader->frames, 1);
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("the detector failed")));
    EXPECT_TRUE(scanner.detected.isEmpty());

    // 800 ms and then one frame later, the second frame is analysed, so analysis goes on after a
    // failure with the usual pause.
    advance(800ms);
    nextFrames(1);
    EXPECT_EQ(reader->frames, 2);
    waitForAnswers(1);
    EXPECT_EQ(scanner.detected.size(), 1);
}

TEST_F(ReaderCameraWidgetStateTest, AClosedScannerGetsNoHits) {
    // A closed scanner still has its frame read, but it gets no hit and takes no lock.
    scanner.closed = true;
    open(codeFrame());
    nextFrames(2);
    EXPECT_EQ(reader->frames, 1);
    waitForAnswers(1);
    EXPECT_TRUE(scanner.detected.isEmpty());
    EXPECT_FALSE(scanner.locked);
}

// A frame still being read when the screen stops the analysis (for the manual entry, a product
// lookup) or closes the camera must not reach the scanner afterwards.
TEST_F(ReaderCameraWidgetStateTest, AFrameReadWhenAnalysisStopsOrTheCameraClosesReachesNoOne) {
    // Each case runs with the reader's counts cleared and a fresh widget and controller.
    const std::pair<const char*, std::function<void(ReaderCameraController&)>> stops[] = {
        {"analysis stopped", [](ReaderCameraController& controller) { controller.stopCameraAnalysis(); }},
        {"camera closed", [](ReaderCameraController& controller) { test::waitFor(controller.closeCamera()); }},
    };
    for (const auto& [stop, apply] : stops) {
        SCOPED_TRACE(stop);
        reader->frames = reader->read = reader->answered = 0;
        // hold keeps the reader's answer back until complete is called, so the frame stays in
        // flight.
        reader->hold = std::make_shared<Completer>();
        open(codeFrame());
        nextFrames(2);
        ASSERT_EQ(reader->frames, 1);
        ASSERT_TRUE(test::waitUntil([&] { return reader->read == 1; })) << "the frame is read, its answer held";

        // The stop or close runs while the answer is held; settle lets it take effect before the
        // answer is let go.
        apply(*controller);
        test::settle();
        reader->hold->complete();
        waitForAnswers(1);
        EXPECT_TRUE(scanner.detected.isEmpty());
        EXPECT_FALSE(scanner.locked);
        // Not even a notice of a frame without a code reaches the scanner.
        EXPECT_EQ(scanner.framesWithoutCode, 0);
        EXPECT_TRUE(errorLog->errors.isEmpty());

        // Clears the hold and rebuilds the widget and controller so that the next case starts with
        // an open camera and nothing held.
        reader->hold = nullptr;
        widget.reset();
        test::finishBackgroundWork();
        controller = std::make_shared<ReaderCameraController>();
    }
}

// A frame still read as the camera closes belongs to no round: however late its answer comes,
// the camera opened after it analyses one frame at a time, waiting for the scanner and pausing.
TEST_F(ReaderCameraWidgetStateTest, AFrameOfTheCameraClosedTouchesNothingOfTheOneOpenedAfter) {
    // Only the first camera's answer is held, under its own completer.
    const auto firstAnswer = std::make_shared<Completer>();
    reader->hold = firstAnswer;
    open(codeFrame());
    nextFrames(2);
    ASSERT_TRUE(test::waitUntil([&] { return reader->read == 1; }));

    test::waitFor(controller->closeCamera());
    // Cleared before reopening, so frames of the new camera are answered at once.
    reader->hold = nullptr;
    controller->openCamera();
    test::settle();
    nextFrames(2);
    waitForAnswers(1);
    // The second frame overall is the new camera's first analysed frame, and its hit locked the
    // scanner.
    ASSERT_EQ(reader->frames, 2);
    ASSERT_EQ(scanner.detected.size(), 1);
    ASSERT_TRUE(scanner.locked);

    // The old camera's answer arrives while the new round holds the lock; it must neither reach
    // the scanner nor restart analysis.
    firstAnswer->complete();
    waitForAnswers(2);
    // 800 ms plus five frames, 1.3 s in all, with the lock still held: nothing is analysed.
    advance(800ms);
    nextFrames(5);
    EXPECT_EQ(reader->frames, 2) << "no frame is analysed while the scanner handles the hit";
    EXPECT_EQ(scanner.detected.size(), 1) << "the frame of the closed camera reached no one";

    scanner.release();
    test::settle();
    // As in the first test, 700 ms after the release is still inside the pause and the next two
    // frames end it.
    advance(700ms);
    EXPECT_EQ(reader->frames, 2) << "nor during the pause after it";
    nextFrames(2);
    EXPECT_EQ(reader->frames, 3);
}

// Hidden and shown again while a frame is still read on the worker: the close reaches the camera
// at once, so the camera opened on showing stays open and shown.
TEST_F(ReaderCameraWidgetStateTest, ACloseWaitingForAReadNeverClosesTheCameraOpenedAfterIt) {
    open(emptyFrame());
    // holdStop keeps the reader's stop unfinished, so any close that waited for it would still be
    // pending.
    reader->holdStop = std::make_shared<Completer>();
    widget->didChangeAppLifecycleState(AppLifecycleState::hidden);
    test::settle();
    EXPECT_TRUE(cameraManager->isDisposed()) << "closed while the read goes on";

    widget->didChangeAppLifecycleState(AppLifecycleState::resumed);
    ASSERT_TRUE(test::waitUntil([&] { return !cameraManager->isDisposed(); }));
    // The controller of the camera opened on resume; the held stop finishing later must leave it
    // in place.
    const auto reopened = cameraManager->controller();
    reader->holdStop->complete();
    test::settle();
    EXPECT_FALSE(cameraManager->isDisposed());
    EXPECT_EQ(cameraManager->controller(), reopened);
    EXPECT_TRUE(widget->previewReady());
    nextFrames(2);
    EXPECT_EQ(reader->frames, 1) << "the camera shown again is analysed";
}

// On the desktop a window without the focus is still in sight: only hiding or minimising the
// window closes the camera, and showing it again opens it, unless the screen closed it itself.
TEST_F(ReaderCameraWidgetStateTest, OnlyAHiddenWindowClosesTheCameraUnlessTheScreenClosedIt) {
    open(emptyFrame());
    QWindow window;
    window.show();
    widget->setWindow(&window);
    const auto opened = cameraManager->controller();
    ASSERT_TRUE(opened);

    // Inactive means only that another window has the focus, so the camera stays open and the
    // preview ready.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    test::settle();
    EXPECT_FALSE(cameraManager->isDisposed()) << "another window has the focus";
    EXPECT_TRUE(widget->previewReady());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    test::settle();
    EXPECT_EQ(cameraManager->controller(), opened) << "the focus back does not reopen an open camera";

    // Minimising closes the camera, and showNormal opens it again with the preview ready.
    window.showMinimized();
    ASSERT_TRUE(test::waitUntil([&] { return cameraManager->isDisposed(); }));
    EXPECT_FALSE(widget->previewReady());
    window.showNormal();
    ASSERT_TRUE(test::waitUntil([&] { return widget->previewReady(); }));
    EXPECT_FALSE(cameraManager->isDisposed());

    // A paused lifecycle closes the camera; the screen then closes it through the controller, so
    // resuming must not reopen it.
    widget->didChangeAppLifecycleState(AppLifecycleState::paused);
    ASSERT_TRUE(test::waitUntil([&] { return cameraManager->isDisposed(); }));
    test::waitFor(controller->closeCamera());
    widget->didChangeAppLifecycleState(AppLifecycleState::resumed);
    test::settle();
    EXPECT_TRUE(cameraManager->isDisposed()) << "the screen closed it: only the screen reopens it";

    // Only the controller's openCamera opens it again; analysis then drops the first frame and
    // reads the second.
    controller->openCamera();
    test::settle();
    EXPECT_FALSE(cameraManager->isDisposed());
    nextFrames(2);
    EXPECT_EQ(reader->frames, 1);
}

// A window taken off the screen while it stays shown (moved to another workspace: the window
// manager unmaps it) is only no longer exposed: the camera closes, and a code in view is read only
// once the window is on the screen again. The focus coming back meanwhile does not open it.
TEST_F(ReaderCameraWidgetStateTest, AWindowOffTheScreenReadsNoCodeUntilItIsBack) {
    open(codeFrame());
    QWindow window;
    window.resize(frameSize);
    window.show();
    // Waits for a real expose so that setWindow starts from an exposed window.
    ASSERT_TRUE(test::waitUntil([&] { return window.isExposed(); }));
    widget->setWindow(&window);
    ASSERT_TRUE(widget->previewReady());

    takeOffTheScreen(window);
    // Still Windowed: only the expose state changed.
    EXPECT_EQ(window.visibility(), QWindow::Windowed);
    ASSERT_TRUE(test::waitUntil([&] { return cameraManager->isDisposed(); }));
    EXPECT_FALSE(widget->previewReady());
    // The focus coming back does not reopen a camera closed because its window is off the screen.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    test::settle();
    nextFrames(20);
    EXPECT_TRUE(cameraManager->isDisposed());
    EXPECT_EQ(reader->frames, 0);
    EXPECT_TRUE(scanner.detected.isEmpty());

    // An expose over the whole window puts it back on the screen; the camera reopens and the code
    // is read after the dropped first frame.
    QWindowSystemInterface::handleExposeEvent(&window, QRect(QPoint(), window.size()));
    ASSERT_TRUE(test::waitUntil([&] { return widget->previewReady(); }));
    nextFrames(2);
    EXPECT_EQ(reader->frames, 1);
    waitForAnswers(1);
    ASSERT_EQ(scanner.detected.size(), 1);
    scanner.release();
}

TEST_F(ReaderCameraWidgetStateTest, RemovingTheWidgetClosesTheCameraItOpened) {
    open(emptyFrame());
    // Destroying the widget closes the camera it opened, and no later frame reaches the reader.
    widget.reset();
    test::settle();
    EXPECT_TRUE(cameraManager->isDisposed());
    nextFrames(3);
    EXPECT_EQ(reader->frames, 0);
}

}  // namespace
