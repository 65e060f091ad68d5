/*
 * Tests the lottery camera screen through the shared screen fixture. Each test sets up the
 * fixture's container (storage, permissions, camera provider, picker), shows the screen at its
 * route, then clicks named items and waits on the router location, the recorded event names,
 * popups and the loading overlay. The constructor writes a white picture and hands it to a
 * file-backed camera, so a shutter press or an import yields a photo with no ticket in it. Most
 * tests write the help-shown key first so the first-visit help overlay stays shut. The two
 * DISABLED_ tests only run as children started through test::passesWithout by the two plain tests
 * at the end.
 */
#include "application/lottery/lottery_camera_screen_bloc.h"
#include "lottery_screen_fixture.h"
#include "resources/l10n/catalog_registry.h"
#include "ui/lottery/lottery_camera_screen_view_model.h"
#include "ui/lottery/lottery_exception_screen_params.h"
#include "ui/lottery/lottery_form_screen_params.h"
#include "ui/widgets/toast_presenter.h"
#include "platform/camera/qt_camera_provider.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "support/captured_log.h"
#include "support/no_picture_files.h"
#include "support/without_feature_library.h"

#include <QScopeGuard>
#include <QtQuickTest/quicktest.h>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Route of the camera screen. The exception and form screens are pushed beneath it, so their
// locations are this path plus a suffix.
const QString cameraLocation = QStringLiteral("/lottery-camera");

class LotteryCameraScreenTest : public test::LotteryScreenFixture {
protected:
    // The fixture's members are built before this body runs, so container and blankPicture are
    // ready here. The 320 × 240 all-white image has nothing a reader could take for a ticket.
    LotteryCameraScreenTest() {
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::white);
        blank.save(blankPicture);
        // Every test gets a camera with one picture unless it replaces this provider before
        // showing the screen.
        container.cameras = std::make_shared<FileCameraProvider>(QStringList{blankPicture}, 100ms);
    }

    // Returns false at once if the route cannot be shown. Otherwise it waits for the view model to
    // exist and for the bloc to report that camera permission was asked, so no test clicks before
    // the permission step has run.
    bool showCamera() {
        if (!show(cameraLocation))
            return false;
        return test::waitUntil([&] { return camera() && camera()->bloc()->status().cameraPermissionAsked; });
    }
    // Looked up by object name, so this is null until the screen is built; the wait in showCamera
    // tests it before dereferencing it.
    LotteryCameraScreenViewModel* camera() const {
        return harness->find<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
    }
    // Reads the text through the dialog's contentItem and gives an empty string when there is
    // none. It expects the dialog itself to exist.
    QString importErrorText() const {
        auto* box = popup(QStringLiteral("lotteryImportErrorDialog"))->property("contentItem").value<QQuickItem*>();
        return box ? box->findChild<QQuickItem*>(QStringLiteral("dialogText"))->property("text").toString() : QString();
    }
    // True while the camera manager from the service locator is not disposed. Leaving for the form
    // turns it false, and coming back turns it true again.
    bool cameraOpen() const { return !ServiceLocator::instance().get<CameraManagerService>()->isDisposed(); }
    // The black of the camera says why it shows nothing.
    QString cameraSays() const {
        QQuickItem* line = item(QStringLiteral("noCameraFound"));
        // An empty result means the line is hidden or missing, which is why tests wait for it to
        // become non-empty.
        return line && line->isVisible() ? line->property("text").toString() : QString();
    }
    // Without a camera to take a photo the shutter is drawn off and a click on it does nothing.
    void expectTheShutterOff() {
        EXPECT_FALSE(camera()->shutterActive());
        EXPECT_LT(item(QStringLiteral("lotteryShutter"))->opacity(), 1.0);
        click(QStringLiteral("lotteryShutter"));
        // Settling lets any queued reaction to the click run before the event list, overlay and
        // location are checked.
        test::settle();
        EXPECT_FALSE(container.eventNames().contains(QStringLiteral("scan_lottery_ticket")));
        EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
        EXPECT_EQ(location(), cameraLocation);
    }

    // A path inside the container's folder, so each test's picture lives with that test's files.
    const QString blankPicture = container.folder.filePath(QStringLiteral("blank.png"));
};

TEST_F(LotteryCameraScreenTest, WithoutCameraAccessTheLotteryPromptShowsAndTheShutterDoesNothing) {
    // Access must be refused before the screen shows, since the permission is asked when the
    // screen opens.
    container.permissions->granted = false;
    ASSERT_TRUE(showCamera());
    ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryCameraPermissionDenied")); }));
    // The help overlay stays shut beside the denied prompt, although this test never writes the
    // help-shown key.
    EXPECT_FALSE(opened(QStringLiteral("lotteryHelpOverlay")));
    EXPECT_TRUE(shown(QStringLiteral("lotteryCameraUnavailable")));
    EXPECT_FALSE(shown(QStringLiteral("lotteryTorchButton")));
    saveScreenshots(QStringLiteral("camera_no_permission"));
    // Hiding the popup through its property clears the way for the shutter click without pressing
    // any of the prompt's own buttons.
    popup(QStringLiteral("lotteryCameraPermissionDenied"))->setProperty("visible", false);
    test::settle();
    click(QStringLiteral("lotteryShutter"));
    EXPECT_FALSE(container.eventNames().contains(QStringLiteral("scan_lottery_ticket")));
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
}

// With no camera at all there is no photo to take: the shutter says nothing of tickets.
TEST_F(LotteryCameraScreenTest, WithoutACameraTheBlackSaysSoAndTheShutterIsOff) {
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    // An empty picture list replaces the one-picture provider from the constructor, so there is no
    // camera at all.
    container.cameras = std::make_shared<FileCameraProvider>(QStringList{});
    ASSERT_TRUE(showCamera());
    ASSERT_TRUE(test::waitUntil([&] { return !cameraSays().isEmpty(); }));
    EXPECT_EQ(cameraSays(), QStringLiteral("No camera found"));
    saveScreenshots(QStringLiteral("camera_none"));
    expectTheShutterOff();
}

// A camera's photo that is no ticket opens "Ticket not found".
TEST_F(LotteryCameraScreenTest, TheShutterOfAnOpenCameraTakesAPhoto) {
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    ASSERT_TRUE(showCamera());
    // The camera opens asynchronously; the shutter only becomes active once it has.
    ASSERT_TRUE(test::waitUntil([&] { return camera()->shutterActive(); }));
    EXPECT_DOUBLE_EQ(item(QStringLiteral("lotteryShutter"))->opacity(), 1.0);
    click(QStringLiteral("lotteryShutter"));
    // The long timeout covers reading the photo before the white picture lands on the exception
    // screen.
    ASSERT_TRUE(test::waitUntil([&] { return location() == cameraLocation + QStringLiteral("/lottery-exception-screen"); }, 30s));
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("scan_lottery_ticket")));
}

TEST_F(LotteryCameraScreenTest, TheSideButtonLabelsShowWholeInEveryLanguage) {
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    ASSERT_TRUE(showCamera());
    QQuickItem* panel = item(QStringLiteral("lotteryCameraPanel"));
    ASSERT_TRUE(panel);
    // The panel's box is taken once in the first language, and every later language's tiles must
    // fit inside it.
    const QRectF panelBox = panel->mapRectToScene(panel->boundingRect());
    // The guard restores the system languages even when an ASSERT leaves the loop early.
    const auto speakTheSystemLanguageAgain = qScopeGuard([] {
        Localizations::instance().setPreferredLanguages(&Localizations::systemPreferredLanguages);
        test::waitFor(Localizations::instance().loadPreferred());
    });
    for (const QString& locale : CatalogRegistry::localeNames()) {
        // Catalog names use an underscore and preferred languages a hyphen, for example de_DE
        // becomes de-DE.
        const QStringList language{QString(locale).replace(QLatin1Char('_'), QLatin1Char('-'))};
        Localizations::instance().setPreferredLanguages([language] { return language; });
        test::waitFor(Localizations::instance().loadPreferred());
        // Waiting for polish lets the labels lay out in the new language before they are measured.
        ASSERT_TRUE(QQuickTest::qWaitForPolish(harness->window()));
        for (const char* tileName : {"lotteryImportButton", "lotteryManualButton"}) {
            QQuickItem* tile = item(QString::fromLatin1(tileName));
            ASSERT_TRUE(tile) << tileName;
            auto* label = tile->findChild<QQuickItem*>(QStringLiteral("tileLabel"));
            ASSERT_TRUE(label) << tileName;
            const std::string where = locale.toStdString() + " " + tileName + ": " + label->property("text").toString().toStdString();
            EXPECT_FALSE(label->property("truncated").toBool()) << where;
            // Half a pixel of slack allows for rounding between the content width and the item
            // width.
            EXPECT_LE(label->property("contentWidth").toReal(), label->width() + 0.5) << where;
            EXPECT_TRUE(panelBox.contains(tile->mapRectToScene(tile->boundingRect()))) << where;
        }
        if (locale == QLatin1String("de_DE") || locale == QLatin1String("ja_JP"))
            saveScreenshots(QStringLiteral("camera_buttons_") + locale);
    }
}

TEST_F(LotteryCameraScreenTest, TheHelpOverlayOpensOnTheFirstVisitAndTheHelpButtonAlways) {
    // No help-shown key is written here, so this counts as the first visit.
    ASSERT_TRUE(showCamera());
    ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryHelpOverlay")); }));
    // Opening the overlay also stores the key, so later visits skip it.
    EXPECT_TRUE(container.storage->readBool(LotteryCameraScreenBloc::helpShownKey).value_or(false));
    click(QStringLiteral("lotteryHelpContinue"));
    EXPECT_FALSE(opened(QStringLiteral("lotteryHelpOverlay")));
    click(QStringLiteral("lotteryHelpButton"));
    EXPECT_TRUE(opened(QStringLiteral("lotteryHelpOverlay")));
}

TEST_F(LotteryCameraScreenTest, ManualEntryOpensAnEmptyManualFormAndTheCameraReopensOnReturn) {
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    ASSERT_TRUE(showCamera());
    // The manual button is only clicked once the camera is open, so the check at the end sees it
    // close and open again.
    ASSERT_TRUE(test::waitUntil([&] { return cameraOpen(); }));
    click(QStringLiteral("lotteryManualButton"));
    ASSERT_TRUE(test::waitUntil([&] { return location() == cameraLocation + QStringLiteral("/lottery-form-screen"); }));
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("tap_manually_lottery_ticket")));
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    EXPECT_FALSE(cameraOpen());
    // The router's last shell page carries the params under "extra".
    const auto params =
        AppRouter::instance().shellPages().last().toMap().value(QStringLiteral("extra")).value<LotteryFormScreenParams>();
    EXPECT_TRUE(params.isManualEntry);
    EXPECT_EQ(params.ticket, LotteryTicket::empty());

    AppRouter::instance().pop();
    // Popping the form back to the camera opens the camera again.
    EXPECT_TRUE(test::waitUntil([&] { return cameraOpen(); }));
}

TEST_F(LotteryCameraScreenTest, AnUnreadableImportOpensTheExceptionScreenAndAFailingPickerOffersToTryAgain) {
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    ASSERT_TRUE(showCamera());
    // The picker hands back the white picture, which reads as no ticket.
    container.picker->path = blankPicture;
    click(QStringLiteral("lotteryImportButton"));
    ASSERT_TRUE(test::waitUntil([&] { return location() == cameraLocation + QStringLiteral("/lottery-exception-screen"); }, 30s));
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("tap_import_lottery_ticket")));
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    // The imported file is left in place after reading.
    EXPECT_TRUE(QFile::exists(blankPicture));
    const auto params =
        AppRouter::instance().shellPages().last().toMap().value(QStringLiteral("extra")).value<LotteryExceptionScreenParams>();
    EXPECT_EQ(params.type, LotteryExceptionType::ticketNotFound);
    EXPECT_FALSE(params.ticket);
    AppRouter::instance().pop();

    // A thrown picker error ends in the import error dialog, not the exception screen.
    container.picker->failure = std::make_exception_ptr(std::runtime_error("no photo library"));
    click(QStringLiteral("lotteryImportButton"));
    ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryImportErrorDialog")); }));
    EXPECT_EQ(importErrorText(), QStringLiteral("Please try uploading it again."));
    EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
    // Remembers the picker's call count so that "Upload again" can be seen to call it exactly once
    // more.
    const int calls = container.picker->calls;
    click(QStringLiteral("lotteryUploadAgain"));
    EXPECT_TRUE(test::waitUntil([&] { return container.picker->calls == calls + 1; }));
}

// A ticket photo that holds no picture the app reads, refused by the picker or by the reading,
// says the picture cannot be read: it is no ticket that could not be found.
TEST_F(LotteryCameraScreenTest, AFileThatHoldsNoPictureSaysThePictureCannotBeRead) {
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    ASSERT_TRUE(showCamera());
    for (const test::NoPictureFile& file : test::noPictureFiles()) {
        SCOPED_TRACE(file.name);
        // An empty path means the file could not be written, and the test stops there.
        const QString path = file.writeInto(container.folder.path());
        ASSERT_FALSE(path.isEmpty());
        container.picker->path = path;
        click(QStringLiteral("lotteryImportButton"));
        ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryImportErrorDialog")); }, 30s));
        EXPECT_EQ(importErrorText(), QStringLiteral("This picture cannot be read. Please choose another one."));
        EXPECT_EQ(location(), cameraLocation);
        // A click in the window's corner, outside the dialog, closes it before the next file is
        // tried.
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_TRUE(test::waitUntil([&] { return !opened(QStringLiteral("lotteryImportErrorDialog")); }));
    }
    container.picker->failure =
        std::make_exception_ptr(MalformedImagePickerException(QStringLiteral("the chosen picture has no bytes")));
    click(QStringLiteral("lotteryImportButton"));
    ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("lotteryImportErrorDialog")); }));
    EXPECT_EQ(importErrorText(), QStringLiteral("This picture cannot be read. Please choose another one."));
}

// Run by the test below in a process that cannot open the text recognition library: a photo,
// imported or taken, ends with the screen saying the feature is not available instead of "ticket
// not found", and the missing library is logged once and is no crash.
TEST_F(LotteryCameraScreenTest, DISABLED_ChildWithoutTheTextRecognitionLibrary) {
    // The child only proves something when the library really cannot be found in its process.
    ASSERT_FALSE(test::hasFeatureLibrary(QStringLiteral("libTivoraTextRecognition.so")));
    // Capturing begins before the screen shows, so any message logged while loading is counted.
    test::CapturedLog log;
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    ASSERT_TRUE(showCamera());
    ASSERT_TRUE(test::waitUntil([&] { return camera()->shutterActive(); }));
    container.picker->path = blankPicture;
    for (const char* button : {"lotteryImportButton", "lotteryShutter"}) {
        // Dismissing first keeps the previous button's toast from meeting the wait below.
        ToastPresenter::instance().dismiss();
        click(QString::fromLatin1(button));
        ASSERT_TRUE(test::waitUntil([&] { return ToastPresenter::instance().shown(); }, 30s)) << button;
        EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("This feature is not available"));
        EXPECT_EQ(location(), cameraLocation);
        EXPECT_EQ(CommonLoadingOverlay::instance().loader(), QString());
        EXPECT_TRUE(cameraOpen());
    }
    EXPECT_TRUE(QFile::exists(blankPicture));
    // The missing library does not reach the error log.
    EXPECT_TRUE(container.errorLog->errors.isEmpty());
    const QStringList logged = log.critical("tivora.plugins");
    // Exactly one critical message in the plugins logging category across both buttons, and it
    // names the library.
    ASSERT_EQ(logged.size(), 1) << logged.join(u'\n').toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("libTivoraTextRecognition.so")));
}

// Run by the test below in a process that cannot open the multimedia library: the black of the
// camera says the feature is not available and the shutter is off.
TEST_F(LotteryCameraScreenTest, DISABLED_ChildWithoutTheMultimediaLibrary) {
    ASSERT_FALSE(test::hasFeatureLibrary(QStringLiteral("libTivoraMultimedia.so")));
    test::waitFor(container.storage->write(LotteryCameraScreenBloc::helpShownKey, true));
    // The real camera provider replaces the file-backed one, so the missing multimedia library
    // takes effect.
    container.cameras = std::make_shared<QtCameraProvider>();
    ASSERT_TRUE(showCamera());
    ASSERT_TRUE(test::waitUntil([&] { return !cameraSays().isEmpty(); }));
    EXPECT_EQ(cameraSays(), QStringLiteral("This feature is not available"));
    expectTheShutterOff();
}

TEST(LotteryCameraWithoutLibraryTest, WithoutTheMultimediaLibraryTheShutterIsOff) {
    // Runs the disabled child by its full test name without the named library and passes when the
    // child passes.
    EXPECT_TRUE(test::passesWithout(QStringLiteral("libTivoraMultimedia.so"),
                                    QStringLiteral("LotteryCameraScreenTest.DISABLED_ChildWithoutTheMultimediaLibrary")));
}

TEST(LotteryCameraWithoutLibraryTest, WithoutTheTextRecognitionLibraryTheCameraSaysSo) {
    EXPECT_TRUE(test::passesWithout(QStringLiteral("libTivoraTextRecognition.so"),
                                    QStringLiteral("LotteryCameraScreenTest.DISABLED_ChildWithoutTheTextRecognitionLibrary")));
}

}  // namespace
