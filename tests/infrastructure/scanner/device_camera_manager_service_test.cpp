/*
 * Tests how DeviceCameraManagerService opens, closes, streams from and photographs cameras.
 * SlowCameraProvider hands out SlowControllers, which wrap file cameras and take 100 ms of the
 * fake clock to open and to close. Every SlowController appends to one shared CameraLog, so the
 * order of steps across overlapping calls can be checked. The fixture saves one QR-code picture
 * for the file cameras, and the tests move the fake clock forward to let pending delays end. Other
 * tests use plain FileCameraProviders with no pictures, or the Qt camera, to show how a missing
 * camera is handled.
 */
#include "infrastructure/scanner/device_camera_manager_service.h"

#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "support/decoded_camera_files.h"
#include "support/captured_log.h"
#include "core/plugins/multimedia_library.h"
#include "platform/camera/camera_devices.h"
#include "platform/camera/camera_exception.h"
#include "platform/camera/file_camera_provider.h"
#include "platform/camera/qt_camera_provider.h"
#include "support/code_pictures.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFileInfo>
#include <QVideoSink>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// What the slow cameras below did, in order.
struct CameraLog {
    // Shared by the test and every controller of one provider, so steps of different cameras land
    // in one ordered list.
    QStringList steps;
    // Read only after the close's 100 ms delay, so a value set before that delay ends still
    // applies.
    bool failClosing = false;
};

// A camera of image files that takes 100 ms of the app's clock to open and to close, as real
// cameras take their time; closing can be made to fail.
class SlowController : public CameraController {
public:
    // number is the provider's creation count, so the first camera logs as "1" and the next as
    // "2".
    SlowController(std::shared_ptr<CameraController> files, std::shared_ptr<CameraLog> log, int number)
        : files_(std::move(files)), log_(std::move(log)), name_(QString::number(number)) {}

    // Logs "open" at once and "opened" only after the delay and the file camera's own start, so an
    // open overlapping a close would show up interleaved in the log.
    QCoro::Task<> initialize() override {
        log_->steps.append(QStringLiteral("open ") + name_);
        co_await Clock::current().delay(100ms);
        co_await files_->initialize();
        log_->steps.append(QStringLiteral("opened ") + name_);
    }
    // These members forward to the file camera unchanged; only opening and closing are slowed.
    bool isInitialized() const override { return files_->isInitialized(); }
    bool isStreamingImages() const override { return files_->isStreamingImages(); }
    bool isTakingPicture() const override { return files_->isTakingPicture(); }
    FlashMode flashMode() const override { return files_->flashMode(); }
    QCoro::Task<> setFlashMode(FlashMode mode) override { return files_->setFlashMode(mode); }
    QCoro::Task<> startImageStream(CameraImageCallback onImage) override { return files_->startImageStream(onImage); }
    QCoro::Task<> stopImageStream() override { return files_->stopImageStream(); }
    QCoro::Task<QString> takePicture() override { return files_->takePicture(); }
    void setPreviewSink(QObject* sink) override { files_->setPreviewSink(sink); }
    // On failure it throws after the delay, before disposing the file camera and before logging
    // "closed".
    QCoro::Task<> dispose() override {
        log_->steps.append(QStringLiteral("close ") + name_);
        co_await Clock::current().delay(100ms);
        if (log_->failClosing)
            throw CameraException(QStringLiteral("closeFailed"), QStringLiteral("the camera is stuck"));
        co_await files_->dispose();
        log_->steps.append(QStringLiteral("closed ") + name_);
    }

private:
    std::shared_ptr<CameraController> files_;
    std::shared_ptr<CameraLog> log_;
    QString name_;
};

class SlowCameraProvider : public CameraProvider {
public:
    SlowCameraProvider(QStringList files, std::shared_ptr<CameraLog> log) : files_(std::move(files)), log_(std::move(log)) {}

    QCoro::Task<QList<CameraDescription>> availableCameras() override { return files_.availableCameras(); }
    std::shared_ptr<CameraController> createController(const CameraDescription& camera, ResolutionPreset preset) override {
        // ++created_ numbers the cameras from 1 in the order they are made.
        return std::make_shared<SlowController>(files_.createController(camera, preset), log_, ++created_);
    }
    QCoro::Task<bool> hasTorch() override { return files_.hasTorch(); }

private:
    FileCameraProvider files_;
    std::shared_ptr<CameraLog> log_;
    int created_ = 0;
};

// Sets the flag only when getController returns without throwing, so a test can start several
// calls without awaiting them.
QCoro::Task<> openAndFlag(CameraManagerService& manager, bool& done) {
    co_await manager.getController(ResolutionPreset::high);
    done = true;
}

// Same as openAndFlag, for a close.
QCoro::Task<> closeAndFlag(CameraManagerService& manager, bool& done) {
    co_await manager.disposeController();
    done = true;
}

class DeviceCameraManagerServiceTest : public testing::Test {
protected:
    // Saves a 320 by 240 picture with a QR code at its centre into the temp folder; every file
    // camera here streams that one file.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        picture = test::savePicture(test::pictureWithQrCode(QStringLiteral("frame"), {320, 240}, {160, 120}),
                                    folder.path(), QStringLiteral("frame"));
        ASSERT_TRUE(test::decodeCameraFiles({picture}, *clock));
    }

    // The manager's cameras log into cameraLog and each take 100 ms to open and to close.
    DeviceCameraManagerService slowManager() {
        return DeviceCameraManagerService(errorLog, std::make_shared<SlowCameraProvider>(QStringList{picture}, cameraLog));
    }

    void advance(std::chrono::milliseconds duration) { test::advance(*clock, duration); }

    // As the first member, the fake clock is built before and destroyed after every other member.
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    QString picture;
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<CameraLog> cameraLog = std::make_shared<CameraLog>();
};

TEST_F(DeviceCameraManagerServiceTest, OpenAndCloseTakeTurns) {
    auto manager = slowManager();
    bool opened = false;
    bool closed = false;
    bool reopened = false;
    // All three calls start before any time passes, so the manager has to run them one after the
    // other.
    auto opening = openAndFlag(manager, opened);
    auto closing = closeAndFlag(manager, closed);
    auto reopening = openAndFlag(manager, reopened);
    // Camera 1 opens at 100 ms, closes at 200 ms and camera 2 opens at 300 ms, so three steps
    // suffice. The loop stops as soon as the reopen ends.
    for (int step = 0; step < 6 && !reopened; ++step)
        advance(100ms);

    EXPECT_TRUE(opened && closed && reopened);
    // The close waited for the open, and the second open for the close; the second open also
    // closed nothing more, as the first camera was already closed.
    EXPECT_EQ(cameraLog->steps, (QStringList{"open 1", "opened 1", "close 1", "closed 1", "open 2", "opened 2"}));
    EXPECT_FALSE(manager.isDisposed());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// A second open while camera 1 is open closes it first. Open 1 ends at 100 ms, close 1 at 200 ms
// and open 2 at 300 ms.
TEST_F(DeviceCameraManagerServiceTest, OpeningAgainClosesTheOpenCameraFirst) {
    auto manager = slowManager();
    // The tasks are kept in variables until the test ends.
    auto first = manager.getController(ResolutionPreset::high);
    advance(100ms);
    auto second = manager.getController(ResolutionPreset::high);
    advance(100ms);
    advance(100ms);
    EXPECT_EQ(cameraLog->steps, (QStringList{"open 1", "opened 1", "close 1", "closed 1", "open 2", "opened 2"}));
    EXPECT_EQ(manager.controller()->isInitialized(), true);
}

TEST_F(DeviceCameraManagerServiceTest, AFailedCloseIsLoggedAndFailsTheNextOpenOnly) {
    auto manager = slowManager();
    auto opening = manager.getController(ResolutionPreset::high);
    advance(100ms);
    // Set only after the open has finished, so only the close fails.
    cameraLog->failClosing = true;
    auto closing = manager.disposeController();
    advance(100ms);
    // The failed close is recorded exactly once in the error log, and the manager is still not
    // disposed.
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("closeFailed")));
    EXPECT_FALSE(manager.isDisposed());

    cameraLog->failClosing = false;
    // The first open after the failed close throws; the one after that must succeed.
    EXPECT_THROW(test::waitFor(manager.getController(ResolutionPreset::high)), CameraException);
    auto reopening = manager.getController(ResolutionPreset::high);
    // Three 100 ms steps give the reopen time to finish.
    for (int step = 0; step < 3; ++step)
        advance(100ms);
    EXPECT_TRUE(manager.controller() && manager.controller()->isInitialized());
    EXPECT_FALSE(manager.isDisposed());
}

// Every screen that opens the camera fails again; a machine without a camera is no fault: the
// log says it once per run, and no crash report is written.
TEST_F(DeviceCameraManagerServiceTest, WithoutACameraEachOpenFailsAndTheFirstIsLoggedNotReported) {
    // Captures log messages so the "no camera to open" line can be counted.
    const test::CapturedLog log;
    // With an empty file list the provider offers no camera.
    DeviceCameraManagerService manager(errorLog, std::make_shared<FileCameraProvider>(QStringList{}));
    // Three visits, and each open must throw cameraNotFound.
    for (int visit = 0; visit < 3; ++visit) {
        try {
            test::waitFor(manager.getController(ResolutionPreset::high));
            ADD_FAILURE() << "the open did not fail";
        } catch (const CameraException& error) {
            EXPECT_EQ(error.code(), QStringLiteral("cameraNotFound"));
        }
    }
    EXPECT_TRUE(errorLog->errors.isEmpty()) << errorLog->errors.join('\n').toStdString();
    EXPECT_EQ(log.messages().filter(QStringLiteral("no camera to open")).size(), 1) << log.messages().join('\n').toStdString();
    // After the failed open the manager is disposed and holds no controller.
    EXPECT_TRUE(manager.isDisposed());
    EXPECT_EQ(manager.controller(), nullptr);
    // Nothing to close, stream or light: each returns quietly.
    test::waitFor(manager.disposeController());
    test::waitFor(manager.startImageStream([](const std::shared_ptr<const CameraImage>&) {}));
    test::waitFor(manager.toggleTorch());
    EXPECT_EQ(test::waitFor(manager.takePicture()), std::nullopt);
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(DeviceCameraManagerServiceTest, WithoutACameraOnThisMachineTheQtCameraFailsToOpen) {
    // Skipped when the multimedia library lists any camera, since then the open could succeed.
    if (!MultimediaLibrary::instance().cameras().list().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    DeviceCameraManagerService manager(errorLog, std::make_shared<QtCameraProvider>());
    EXPECT_THROW(test::waitFor(manager.getController(ResolutionPreset::high)), CameraException);
    EXPECT_TRUE(errorLog->errors.isEmpty()) << errorLog->errors.join('\n').toStdString();
    EXPECT_TRUE(manager.isDisposed());
}

TEST_F(DeviceCameraManagerServiceTest, TheFirstFrameAfterEachStartIsDropped) {
    // The counts below expect one frame per 100 ms of the clock.
    DeviceCameraManagerService manager(errorLog, std::make_shared<FileCameraProvider>(QStringList{picture}, 100ms));
    QVideoSink preview;
    int shown = 0;
    // Counts every frame that reaches the preview, whether or not it is analysed.
    QObject::connect(&preview, &QVideoSink::videoFrameChanged, [&] { ++shown; });
    test::waitFor(manager.getController(ResolutionPreset::high))->setPreviewSink(&preview);
    int analysed = 0;
    test::waitFor(manager.startImageStream([&](const std::shared_ptr<const CameraImage>&) { ++analysed; }));
    advance(100ms);
    advance(100ms);
    // Both frames reach the preview, but the first after the start is not analysed, so 2 are shown
    // and 1 is analysed.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(analysed, 1);

    test::waitFor(manager.stopImageStream());
    // While the stream is stopped, frames keep reaching the preview but none is analysed.
    advance(100ms);
    EXPECT_EQ(analysed, 1);
    // The restart drops its first frame too, so analysed stays at 1 and then reaches 2. The
    // preview has shown all five frames by then.
    test::waitFor(manager.startImageStream([&](const std::shared_ptr<const CameraImage>&) { ++analysed; }));
    advance(100ms);
    EXPECT_EQ(analysed, 1);
    advance(100ms);
    EXPECT_EQ(analysed, 2);
    EXPECT_EQ(shown, 5);
}

TEST_F(DeviceCameraManagerServiceTest, ATorchlessCameraIgnoresTheTorchAndStillTakesPictures) {
    DeviceCameraManagerService manager(errorLog, std::make_shared<FileCameraProvider>(QStringList{picture}));
    const auto controller = test::waitFor(manager.getController(ResolutionPreset::high));
    test::waitFor(manager.toggleTorch());
    // With no torch, toggleTorch leaves the flash off and logs no error.
    EXPECT_EQ(controller->flashMode(), FlashMode::off);
    EXPECT_TRUE(errorLog->errors.isEmpty());

    const auto path = test::waitFor(manager.takePicture());
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(QFileInfo(*path).size() > 0);
    // Deletes the picture taken, so the test leaves no file behind.
    QFile::remove(*path);
}

}  // namespace
