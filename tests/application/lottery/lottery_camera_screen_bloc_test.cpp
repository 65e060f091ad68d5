/*
 * Drives the lottery camera screen's state holder through the real container and checks the state
 * kinds it emits for help, torch, gallery import, camera capture and manual entry. Each test opens
 * the holder from the service locator and records every state it emits through stateChanged. run()
 * pumps the work, advancing the fake clock in 100 ms steps while delays are pending, until the
 * holder is idle. kinds() drains the recorded states, so each check sees only what the latest
 * steps emitted. Pictures are rendered into the container's temporary folder and fed either to the
 * scripted picker or to a file-backed camera.
 */
#include "application/lottery/lottery_camera_screen_bloc.h"
#include "application/lottery/lottery_container.h"
#include "infrastructure/lottery/ticket_pictures.h"
#include "platform/camera/camera_picture_folder.h"
#include "support/decoded_camera_files.h"
#include "support/settle.h"
#include "ui/shell/app_lifecycle_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using Kind = LotteryCameraScreenState::Kind;

class LotteryCameraScreenBlocTest : public ::testing::Test {
protected:
    void open() {
        bloc = ServiceLocator::instance().get<LotteryCameraScreenBloc>();
        // Connecting before run() captures the states emitted while the holder opens. The lambda
        // reads bloc when the signal fires, not when it is connected.
        QObject::connect(bloc.get(), &StateHolder::stateChanged, [this] { states.append(bloc->state()); });
        run();
    }
    void TearDown() override {
        // The holder is closed and its queued work settled before the fixture, and with it the
        // container that resets the service locator, is destroyed.
        if (bloc)
            bloc->close();
        test::settle();
    }

    void run() {
        test::settle();
        // The clock is only advanced while a delay is pending, so idle-driven steps do not move
        // fake time. A 1 s delay, for example, takes ten 100 ms polls. The 60 s bound makes a
        // holder that never goes idle fail the test instead of hanging it.
        ASSERT_TRUE(test::waitUntil(
            [&] {
                if (container.clock->pendingDelays() > 0)
                    container.clock->advance(100ms);
                return bloc->isIdle();
            },
            60s));
        test::settle();
    }

    void add(LotteryCameraScreenEvent event) {
        bloc->add(std::move(event));
        run();
    }

    QList<Kind> kinds() {
        // Draining the list means the next call reports only states emitted after this one.
        QList<Kind> emitted;
        for (const auto& state : states)
            emitted.append(state.kind());
        states.clear();
        return emitted;
    }

    bool helpShown() const {
        // Reads the persisted flag straight from the preference store. A missing key counts as
        // false, so a fresh store reports the overlay as never shown.
        return container.storage->readBool(LotteryCameraScreenBloc::helpShownKey).value_or(false);
    }

    QString ticketPicture(const char* name, const test::PrintedTicket& ticket) {
        // The file is written as PNG into the temporary folder, and its path is returned so it can
        // be handed to the picker or the camera.
        const QString path = container.folder.filePath(QString::fromLatin1(name));
        test::renderTicket(ticket).save(path, "PNG");
        return path;
    }

    QString blankPicture() {
        const QString path = container.folder.filePath(QStringLiteral("blank.png"));
        // An 800 by 600 white page holds no ticket, so reading it is expected to end as not found.
        QImage paper(800, 600, QImage::Format_RGB32);
        paper.fill(Qt::white);
        paper.save(path, "PNG");
        return path;
    }

    void useCamera(const QString& path) {
        // Must run before open(): the camera manager is a lazy singleton that reads
        // container.cameras when it is first built. The frames are decoded on the fake clock
        // first, and the controller is awaited so the camera is ready before the screen opens.
        test::decodeCameraFiles({path}, *container.clock);
        container.cameras = std::make_shared<FileCameraProvider>(QStringList{path});
        test::waitFor(ServiceLocator::instance().get<CameraManagerService>()->getController(ResolutionPreset::high));
        test::settle();
    }

    static int picturesTaken() {
        // Counts the files in the platform picture folder. Comparing the count before and after a
        // capture shows whether the shot's file was removed.
        return static_cast<int>(QDir(cameraPictureFolder()).entryList(QDir::Files).size());
    }

    test::LotteryContainer container;
    std::shared_ptr<LotteryCameraScreenBloc> bloc;
    QList<LotteryCameraScreenState> states;
};

TEST_F(LotteryCameraScreenBlocTest, TheHelpOverlayOpensByItselfOnlyOnceAndOnlyWithCameraAccess) {
    container.permissions->granted = false;
    open();
    EXPECT_EQ(kinds(), QList<Kind>{Kind::ready});
    EXPECT_TRUE(bloc->status().cameraPermissionAsked);
    EXPECT_FALSE(bloc->status().cameraPermission);
    EXPECT_FALSE(bloc->status().isFlashAvailable);

    // Without camera access the toggle is ignored: no state is emitted and the shown flag stays
    // unset.
    add(LotteryCameraScreenToggleHelp{});
    EXPECT_TRUE(kinds().isEmpty());
    EXPECT_FALSE(helpShown());

    // Access granted in the settings: read again on return to the foreground.
    container.permissions->granted = true;
    // Returning to the foreground makes the holder read the permission again, which emits a ready
    // state.
    bloc->didChangeAppLifecycleState(AppLifecycleState::resumed);
    run();
    EXPECT_EQ(kinds(), QList<Kind>{Kind::ready});
    EXPECT_TRUE(bloc->status().cameraPermission);

    add(LotteryCameraScreenToggleHelp{});
    EXPECT_EQ(kinds(), QList<Kind>{Kind::overlay});
    EXPECT_TRUE(bloc->state().status().isHelpEnabled);
    EXPECT_TRUE(helpShown());

    // A second toggle closes the overlay without emitting any state.
    add(LotteryCameraScreenToggleHelp{});
    EXPECT_TRUE(kinds().isEmpty());

    // A later visit does not open it again.
    bloc->close();
    // Drops anything the first holder recorded, so kinds() below sees only the new visit.
    states.clear();
    open();
    add(LotteryCameraScreenToggleHelp{});
    // Because the flag was stored on the first visit, the toggle now yields ready rather than
    // overlay.
    EXPECT_EQ(kinds(), QList<Kind>{Kind::ready});
}

TEST_F(LotteryCameraScreenBlocTest, TheTorchGoesOffWhenTheAppTurnsInactive) {
    open();
    add(LotteryCameraScreenToggleFlash{});
    EXPECT_TRUE(bloc->status().flash);
    bloc->didChangeAppLifecycleState(AppLifecycleState::inactive);
    run();
    EXPECT_FALSE(bloc->status().flash);
    // A second inactive change leaves the torch off instead of toggling it back on.
    bloc->didChangeAppLifecycleState(AppLifecycleState::inactive);
    run();
    EXPECT_FALSE(bloc->status().flash);
}

TEST_F(LotteryCameraScreenBlocTest, AnImportedPhotoIsReadAndLeftInPlace) {
    open();
    kinds();
    const auto printed = test::printedTickets().first();
    const QString path = ticketPicture("ticket.png", printed);
    container.picker->path = path;
    // The torch is switched on first so the check below can show that an import turns it off.
    add(LotteryCameraScreenToggleFlash{});
    add(LotteryCameraScreenTakePhotoFromGallery{});
    // The torch toggle accounts for the leading ready state. The import then emits loading
    // followed by the read ticket.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::ready, Kind::startLoading, Kind::readTicket}));
    ASSERT_TRUE(bloc->state().ticket());
    EXPECT_EQ(*bloc->state().ticket(), printed.expected);
    EXPECT_FALSE(bloc->status().flash);
    // Unlike a camera shot, a gallery picture stays on disk after it is read.
    EXPECT_TRUE(QFile::exists(path));

    container.picker->path = blankPicture();
    add(LotteryCameraScreenTakePhotoFromGallery{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::startLoading, Kind::ticketNotFound}));
}

TEST_F(LotteryCameraScreenBlocTest, ACancelledOrFailingImportTakesTheLoaderAway) {
    open();
    kinds();
    add(LotteryCameraScreenTakePhotoFromGallery{});
    // With no scripted path the picker answers no path, which the holder treats as a cancel.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::startLoading, Kind::cancelImportImage}));

    // Any failure of the picker, not only its own error type.
    container.picker->failure = std::make_exception_ptr(std::runtime_error("no photo library"));
    add(LotteryCameraScreenTakePhotoFromGallery{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::startLoading, Kind::errorImportImage}));
    // Exactly one log line is expected, and it carries the thrown message.
    ASSERT_EQ(container.errorLog->errors.size(), 1);
    EXPECT_TRUE(container.errorLog->errors.first().contains(QStringLiteral("no photo library")));
}

TEST_F(LotteryCameraScreenBlocTest, AShotOfTheCameraIsReadAndItsPictureDeleted) {
    const auto printed = test::printedTickets().last();
    useCamera(ticketPicture("camera.png", printed));
    open();
    kinds();
    const int before = picturesTaken();
    add(LotteryCameraScreenCapturePhoto{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::startLoading, Kind::readTicket}));
    ASSERT_TRUE(bloc->state().ticket());
    EXPECT_EQ(*bloc->state().ticket(), printed.expected);
    // An unchanged file count shows that the picture the capture wrote was deleted after reading.
    EXPECT_EQ(picturesTaken(), before);
}

TEST_F(LotteryCameraScreenBlocTest, NoPictureEndsAsNotFound) {
    open();
    kinds();
    // The default camera provider has no files, so the capture has no picture to read.
    add(LotteryCameraScreenCapturePhoto{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::startLoading, Kind::ticketNotFound}));
}

TEST_F(LotteryCameraScreenBlocTest, ACameraThatFailsToTakeThePictureEndsAsNotFound) {
    // The frame cannot be read, so the camera has nothing to save and fails; its manager rethrows.
    const QString broken = container.folder.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These plain text bytes make the frame undecodable.
    file.write("not an image");
    file.close();
    useCamera(broken);
    open();
    kinds();
    add(LotteryCameraScreenCapturePhoto{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::startLoading, Kind::ticketNotFound}));
    EXPECT_FALSE(container.errorLog->errors.isEmpty());
}

TEST_F(LotteryCameraScreenBlocTest, ManualEntryRedirectsToTheFormWithTheTorchMarkedOff) {
    open();
    add(LotteryCameraScreenToggleFlash{});
    // Discards the states from opening and from the torch toggle.
    kinds();
    add(LotteryCameraScreenEnterManualTicket{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::startLoading, Kind::redirectForm}));
    EXPECT_FALSE(bloc->state().status().flash);
    // Rendering the whole status as text pins every field at the moment of the redirect, not only
    // the flash.
    EXPECT_EQ(bloc->state().status().toString(),
              QStringLiteral("ViewLotteryCameraStatus(flash: false, isFlashAvailable: false, isHelpEnabled: false, "
                             "cameraPermission: true, cameraPermissionAsked: true)"));
}

}  // namespace
