/*
 * Checks the scanner's camera screen, loaded from QML in a test harness over a fake container of
 * services. Each fixture test loads the screen at "/camera", then drives it through the view
 * model's bloc, by clicks on named items, through the router and with a fake clock. It then reads
 * the results from the bloc's status, from QML properties and popups, and from the container's
 * analytics events and stored records. Some cases hold a frame read or a record save open on a
 * Completer, so the user can leave the page mid-flight. The two DISABLED_ tests run only inside
 * the processes started by the tests after them, which hide a feature library.
 */
#include "application/scanner/camera_screen_bloc.h"
#include "application/scanner/scanner_container.h"
#include "domain/ads/ad_trigger_service.h"
#include "core/di/service_locator.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/themed_screenshots.h"
#include "ui/scanner/camera_scan_area_layout.h"
#include "ui/theme/app_theme.h"
#include "ui/scanner/camera_screen_view_model.h"
#include "ui/shell/navigation_registrations.h"
#include "ui/shell/shell_qml_types.h"

#include "domain/codes/calendar_code.h"
#include "infrastructure/actions/device_calendar_calendar_code_action_service.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "infrastructure/scanner/reader_camera_widget_state.h"
#include "platform/calendar/ics_calendar_store.h"
#include "platform/camera/camera_devices.h"
#include "platform/camera/qt_camera_provider.h"
#include "fakes/counting_frame_reader.h"
#include "fakes/held_scan_record_repository.h"
#include "support/captured_log.h"
#include "support/code_pictures.h"
#include "support/file_size_limit.h"
#include "support/shown_toasts.h"
#include "ui/result/code_result_params.h"
#include "ui/shell/app_router.h"
#include "support/large_picture.h"
#include "support/no_picture_files.h"
#include "support/without_feature_library.h"
#include "ui/flows/drawn_check.h"
#include "ui/codes/view_calendar_code.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A camera with a torch, playing a picture without any code.
class TorchCameraProvider : public FileCameraProvider {
public:
    using FileCameraProvider::FileCameraProvider;
    // Claims a torch even when no camera may be opened, so flash availability and the inert torch
    // button can be checked without camera access.
    QCoro::Task<bool> hasTorch() override { co_return true; }
};

// Layout arithmetic at fixed widths of 390, with no UI loaded.
TEST(CameraScanAreaLayoutTest, PlacesTheSquareAndDropsTheGuidelinesWhenShort) {
    const struct {
        double height;
        CameraScanAreaLayout expected;
    } cases[] = {
        {600, {195, 354, true}},
        // Exactly room for the square and the guideline text.
        {415, {195, 261.5, true}},
        {350, {174, 251, false}},
        {150, {0, 164, false}},
    };
    // Each case runs with no top inset, so only the height decides whether the square shrinks and
    // the guidelines drop.
    for (const auto& each : cases)
        EXPECT_EQ(CameraScanAreaLayout::compute(each.height, 390, 0), each.expected) << each.height;
    // With a top inset of 47 the centre moves down by that inset plus fixed offsets: 47 + 56 + 108
    // + 333 / 2 = 377.5.
    EXPECT_EQ(CameraScanAreaLayout::compute(600, 390, 47).centerY, 47 + 56 + 108 + (544 - 211) / 2.0);

    // 321 and 322 sit on either side of the width at which the batch toast grows from 56 to 76.
    EXPECT_EQ(CameraScreenViewModel::batchToastHeight(321), 56);
    EXPECT_EQ(CameraScreenViewModel::batchToastHeight(322), 76);
    // 667 is the largest height still taken for a small screen; 668 is not.
    EXPECT_TRUE(CameraScreenViewModel::isSmallScreen(667));
    EXPECT_FALSE(CameraScreenViewModel::isSmallScreen(668));
}

// Shared set-up for the tests that load CameraScreen.qml; each test gets a fresh container,
// harness and picture folder.
class CameraScreenTest : public ::testing::Test {
protected:
    // Saves a plain dark 320 × 240 picture into the folder the torch camera plays from, so the
    // camera streams frames holding no code. Navigation, localizations and shell types are
    // registered before any test loads the QML that uses them.
    CameraScreenTest() {
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::darkGray);
        blank.save(pictures.filePath(QStringLiteral("blank.png")));
        container.cameras = std::make_shared<TorchCameraProvider>(QStringList{pictures.path()}, 100ms);
        registerNavigation(ServiceLocator::instance());
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness->engine());
    }
    // Drops the harness first and then lets pending events run, so the QML engine and its window
    // go while the container and folder they use still exist.
    ~CameraScreenTest() override {
        harness.reset();
        test::settle();
    }

    // Counts the screen as started only when the QML loaded, the view model was found by its
    // object name and the bloc has asked for camera permission; tests call this before touching
    // viewModel.
    bool load() {
        const bool loaded = harness->load(QUrl(QStringLiteral("qrc:/app/ui/scanner/CameraScreen.qml")),
                                          {{QStringLiteral("pageLocation"), QStringLiteral("/camera")}});
        viewModel = harness->find<CameraScreenViewModel>(QStringLiteral("cameraScreenViewModel"));
        return loaded && viewModel && test::waitUntil([&] { return status().cameraPermissionAsked; });
    }

    // Read through the bloc on each call, so waits on it see the newest state; viewModel must have
    // been set by load().
    const ViewCameraStatus& status() const { return viewModel->bloc()->state().status(); }
    QQuickItem* item(const QString& name) const { return harness->find<QQuickItem>(name); }
    // A failing ASSERT here returns only from this helper; the test goes on with the failure
    // recorded.
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        harness->click(target);
        test::settle();
    }
    // Popups are looked up as plain QObjects among the root's children, since item() finds only
    // QQuickItems. opened() is false when the popup does not exist.
    QObject* popup(const QString& name) const { return harness->root()->findChild<QObject*>(name); }
    bool opened(const QString& name) const { return popup(name) && popup(name)->property("opened").toBool(); }

    // Feeds a QR code straight to the bloc, bypassing the camera. While it waits for the bloc to
    // go idle, it moves the fake clock 300 ms whenever a delay is pending, so timed steps finish
    // without real waiting.
    void collect(const QString& text) {
        viewModel->bloc()->addDetectedCode(ReadCodeResponse(text, CodeSymbologies::QR_CODE));
        ASSERT_TRUE(test::waitUntil([&] {
            if (container.clock->pendingDelays() > 0)
                container.clock->advance(300ms);
            return viewModel->bloc()->isIdle();
        }));
    }

    // Waits briefly so that running animations come to rest before the window is grabbed.
    void screenshot(const QString& name) {
        QTest::qWait(100);
        EXPECT_TRUE(harness->grabTo(test::screenshotFolder() + QLatin1Char('/') + name));
    }

    // Declared before container, whose cameras the constructor points at this folder; members are
    // built in this order.
    test::TempFolder pictures;
    test::ScannerContainer container;
    // Held in an optional so the destructor can destroy it ahead of the other members.
    std::optional<test::QmlHarness> harness{std::in_place};
    CameraScreenViewModel* viewModel = nullptr;
};

// Starts with the camera permission refused.
TEST_F(CameraScreenTest, WithoutAccessTheCameraIsADarkBoxTheTorchIsInertAndThePromptComesOnce) {
    container.permissions->granted = false;
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    // The torch camera reports a torch even without access.
    ASSERT_TRUE(test::waitUntil([&] { return status().isFlashAvailable; }));
    EXPECT_TRUE(item(QStringLiteral("cameraUnavailable"))->isVisible());
    // No camera widget state exists while access is refused.
    EXPECT_EQ(viewModel->cameraWidgetState(), nullptr);
    QQuickItem* torch = item(QStringLiteral("torchButton"));
    ASSERT_TRUE(torch && torch->isVisible());
    // The torch's icon is dimmed to 0.4, and a click leaves the flash off.
    EXPECT_DOUBLE_EQ(torch->childItems().first()->opacity(), 0.4);
    click(QStringLiteral("torchButton"));
    EXPECT_FALSE(status().flash);

    ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("camera_permission_denied")); }));
    EXPECT_TRUE(viewModel->bloc()->isPermissionPromptShown());
    screenshot(QStringLiteral("camera_screen_no_access.png"));
    // Closing through the popup's own method stands for the user dismissing it.
    QMetaObject::invokeMethod(popup(QStringLiteral("camera_permission_denied")), "close");
    test::settle();
    EXPECT_FALSE(viewModel->bloc()->isPermissionPromptShown());

    // Other changes of the screen do not bring the prompt back.
    viewModel->bloc()->add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    ASSERT_TRUE(test::waitUntil([&] { return status().batchMode; }));
    QTest::qWait(50);
    EXPECT_FALSE(opened(QStringLiteral("camera_permission_denied")));

    // Access granted in the settings while the prompt is up: back in the app, it goes away.
    QMetaObject::invokeMethod(popup(QStringLiteral("camera_permission_denied")), "open");
    viewModel->permissionPromptShown();
    ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("camera_permission_denied")); }));
    container.permissions->granted = true;
    // Stands for the return to the app after access was granted in the settings.
    viewModel->bloc()->add(CameraScreenAutomaticEvent{CameraScreenRecheckCameraPermission{}});
    EXPECT_TRUE(test::waitUntil([&] { return !opened(QStringLiteral("camera_permission_denied")); }));
    EXPECT_FALSE(viewModel->bloc()->isPermissionPromptShown());
    EXPECT_FALSE(item(QStringLiteral("cameraUnavailable"))->isVisible());
}

// Runs with camera access, so the camera widget state appears.
TEST_F(CameraScreenTest, TheCancelBatchDialogKeepsOrDropsTheBatchAndLogsTheAnswers) {
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->cameraWidgetState() != nullptr; }));
    EXPECT_FALSE(item(QStringLiteral("cameraUnavailable"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("batchToast"))->isVisible());
    screenshot(QStringLiteral("camera_screen_single.png"));

    click(QStringLiteral("ScanScreenTabButtonMulti"));
    ASSERT_TRUE(test::waitUntil([&] { return status().batchMode; }));
    collect(QStringLiteral("https://example.org"));
    collect(QStringLiteral("second"));
    EXPECT_EQ(item(QStringLiteral("batchCount"))->property("text").toString(), QStringLiteral("2 Scans"));
    // 76 is the taller of the two heights batchToastHeight gives.
    EXPECT_EQ(item(QStringLiteral("batchToast"))->height(), 76);
    screenshot(QStringLiteral("camera_screen_batch.png"));

    // "Single" asks first; "No" keeps the batch.
    click(QStringLiteral("ScanScreenTabButtonSingle"));
    // Switching to single mode with items in the batch asks first.
    ASSERT_TRUE(opened(QStringLiteral("cancelBatchDialog")));
    click(QStringLiteral("batchScanModalDeny"));
    EXPECT_FALSE(opened(QStringLiteral("cancelBatchDialog")));
    EXPECT_TRUE(status().batchMode);
    EXPECT_EQ(status().batchItemCount, 2);
    // The answer is logged with the event's parameters.
    EXPECT_EQ(container.parametersOf(QStringLiteral("answer_modal_cancel_batch_scan")),
              (ValueMap{{"modal_leave_batch_scan_answer", "No"}}));

    // A tap outside closes the dialog without an answer: the batch stays and nothing is logged.
    click(QStringLiteral("ScanScreenTabButtonSingle"));
    ASSERT_TRUE(opened(QStringLiteral("cancelBatchDialog")));
    // Drawn in the screen's dark palette, whatever the app's theme.
    auto* box = popup(QStringLiteral("cancelBatchDialog"))->property("contentItem").value<QObject*>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->property("theme").value<QObject*>()->property("dark").toBool());
    EXPECT_EQ(box->property("color").value<QColor>(), AppTheme::darkTheme().colors.surface);
    // The point (4, 4) lies in the window's corner, outside the dialog, so this click dismisses
    // it.
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(4, 4));
    test::settle();
    EXPECT_FALSE(opened(QStringLiteral("cancelBatchDialog")));
    EXPECT_TRUE(status().batchMode);
    // Still one answer event: the dismissal logged none.
    EXPECT_EQ(container.eventNames().count(QStringLiteral("answer_modal_cancel_batch_scan")), 1);

    // A photo import waits for the answer: "No" imports nothing.
    click(QStringLiteral("photoImportButton"));
    ASSERT_TRUE(opened(QStringLiteral("cancelBatchDialog")));
    // The import event waits for an answer and is not logged before it.
    EXPECT_FALSE(container.eventNames().contains(QStringLiteral("tap_import_code")));
    click(QStringLiteral("batchScanModalDeny"));
    test::settle();
    EXPECT_FALSE(container.eventNames().contains(QStringLiteral("tap_import_code")));
    // The two collected items are still held after "No".
    EXPECT_EQ(container.batch().size(), 2);

    // "Yes, cancel" drops the batch, then imports in single mode.
    click(QStringLiteral("photoImportButton"));
    // Accepting cancels the batch first, and only then does the import run.
    click(QStringLiteral("batchScanModalAccept"));
    ASSERT_TRUE(test::waitUntil([&] { return container.eventNames().contains(QStringLiteral("tap_import_code")); }));
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->bloc()->isIdle(); }));
    EXPECT_FALSE(status().batchMode);
    EXPECT_TRUE(container.batch().isEmpty());
    // The dialog was shown four times: two taps on "Single" and two on the import button.
    EXPECT_EQ(container.eventNames().count(QStringLiteral("view_modal_cancel_batch_scan")), 4);
    // The import is the last event, after those of the cancellation.
    EXPECT_EQ(container.analytics->events.last().name, QStringLiteral("tap_import_code"));

    // The toast's close icon with an empty batch switches back without asking.
    const auto usable = [&](const char* name) {
        return test::waitUntil(
            [&] { return static_cast<bool>(test::drawnAndUsable(harness->window(), item(QLatin1String(name)))); });
    };
    ASSERT_TRUE(usable("ScanScreenTabButtonMulti"));
    click(QStringLiteral("ScanScreenTabButtonMulti"));
    ASSERT_TRUE(test::waitUntil([&] { return status().batchMode; }));
    ASSERT_TRUE(usable("batchToastClose"));
    click(QStringLiteral("batchToastClose"));
    ASSERT_TRUE(test::waitUntil([&] { return !status().batchMode; }));
    EXPECT_FALSE(opened(QStringLiteral("cancelBatchDialog")));
    // Closing with an empty batch logs the cancel event directly; the event list is printed if it
    // is missing.
    EXPECT_TRUE(container.eventNames().contains(QStringLiteral("cancel_batch_scan"))) << container.eventNames().join(QLatin1Char(' ')).toStdString();
}

// A chosen picture that cannot be decoded says so, where a picture without code would only say
// "Code not found"; "Upload again" asks for another, a tap outside the dialog goes back to scanning.
TEST_F(CameraScreenTest, APictureThatCannotBeDecodedSaysSoAndOffersAnotherUpload) {
    // A 20000 × 20000 PNG, which the picker hands back for every pick.
    test::TempFolder library;
    QFile huge(library.filePath(QStringLiteral("huge.png")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(test::largePng({20000, 20000}, Qt::white));
    huge.close();
    container.picker->path = huge.fileName();
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->cameraWidgetState() != nullptr; }));

    // The first import and the "Upload again" button both end in the same error dialog, each after
    // its own import event.
    for (const QString& step : {QStringLiteral("photoImportButton"), QStringLiteral("uploadAgainButton")}) {
        click(step);
        ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("importErrorDialog")); })) << step.toStdString();
        auto* box = popup(QStringLiteral("importErrorDialog"))->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->findChild<QQuickItem*>(QStringLiteral("dialogTitle"))->property("text").toString(),
                  QStringLiteral("Uh-oh! Your image upload didn't quite make it"));
        EXPECT_TRUE(test::waitUntil(
            [&] { return test::drawnAndUsable(harness->window(), item(QStringLiteral("uploadAgainButton"))); }));
    }
    EXPECT_EQ(container.eventNames().count(QStringLiteral("tap_import_code")), 2);
    // The failure is shown in the dialog without an import error event.
    EXPECT_FALSE(container.eventNames().contains(QStringLiteral("import_code_error")));

    const auto cameraManager = ServiceLocator::instance().get<CameraManagerService>();
    // Camera frames are not streamed while the error dialog is up; they resume once a tap outside
    // closes it.
    EXPECT_FALSE(cameraManager->controller()->isStreamingImages());
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(test::waitUntil([&] { return !opened(QStringLiteral("importErrorDialog")); }));
    EXPECT_TRUE(test::waitUntil([&] { return cameraManager->controller()->isStreamingImages(); }));
}

// A chosen file that holds no picture the app reads, whatever keeps it from being one, says the
// picture cannot be read rather than asking to upload it again.
TEST_F(CameraScreenTest, AFileThatHoldsNoPictureSaysThePictureCannotBeRead) {
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->cameraWidgetState() != nullptr; }));
    test::TempFolder library;
    // Each kind of file is chosen in turn through the picker; SCOPED_TRACE names the file that
    // fails.
    for (const test::NoPictureFile& file : test::noPictureFiles()) {
        SCOPED_TRACE(file.name);
        const QString path = file.writeInto(library.path());
        ASSERT_FALSE(path.isEmpty());
        container.picker->path = path;
        click(QStringLiteral("photoImportButton"));
        ASSERT_TRUE(test::waitUntil([&] { return opened(QStringLiteral("importErrorDialog")); }));
        auto* box = popup(QStringLiteral("importErrorDialog"))->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->findChild<QQuickItem*>(QStringLiteral("dialogText"))->property("text").toString(),
                  QStringLiteral("This picture cannot be read. Please choose another one."));
        // Closed before the next file, so the next wait sees a newly opened dialog.
        QTest::mouseClick(harness->window(), Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_TRUE(test::waitUntil([&] { return !opened(QStringLiteral("importErrorDialog")); }));
    }
}

// A code still read on the worker as the user goes to another tab reaches no one: no result
// opens over that tab and nothing is stored.
TEST_F(CameraScreenTest, ACodeReadAsTheUserLeavesForAnotherTabOpensNothing) {
    // The only camera frame holds a QR code, so the camera itself finds the code.
    test::TempFolder codes;
    test::savePicture(test::pictureWithQrCode(QStringLiteral("https://example.org/left"), {640, 480}, {320, 240}),
                      codes.path(), QStringLiteral("code"));
    container.cameras = std::make_shared<FileCameraProvider>(QStringList{codes.path()}, 100ms);
    const auto reader = std::make_shared<test::CountingFrameReader>();
    // The reader keeps its first read pending until the hold is completed.
    reader->hold = std::make_shared<Completer>();
    container.frameReader = reader;
    AppRouter& router = AppRouter::instance();
    // The router starts at "/camera", so leaving later is a real change of location.
    router.go(QStringLiteral("/camera"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    // Moves the fake clock so the camera delivers frames until one reaches the reader.
    ASSERT_TRUE(test::waitUntil([&] {
        container.clock->advance(100ms);
        return reader->read == 1;
    }));

    // Leaves first, then lets the pending read answer.
    router.go(QStringLiteral("/settings"));
    reader->hold->complete();
    ASSERT_TRUE(test::waitUntil([&] { return reader->answered == 1; }));
    test::settle();
    EXPECT_EQ(router.location(), QStringLiteral("/settings"));
    EXPECT_NE(viewModel->bloc()->state().kind(), CameraScreenState::Kind::readCode);
    // The frame lock is released even though the result went nowhere.
    EXPECT_FALSE(viewModel->bloc()->holdsFrameLock());
    EXPECT_TRUE(container.stored().isEmpty());
}

// A code whose record is still being stored as the user goes to another tab or page opens no
// result there, and no loader stays over it: the record is kept all the same.
TEST_F(CameraScreenTest, ACodeStoredAfterTheUserLeftTheScannerOpensNoResultOverTheNewPage) {
    // Wraps the real scan store, so each save blocks until its hold completes but is stored in the
    // end.
    const auto held = std::make_shared<test::HeldScanRecordRepository>(container.store.scans);
    container.scanRecords = held;
    AppRouter& router = AppRouter::instance();
    router.go(QStringLiteral("/camera"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    const auto camera = qobject_cast<ReaderCameraWidgetState*>(viewModel->cameraWidgetState());
    ASSERT_TRUE(camera);
    // Four cases leave for another page while the save is pending; the last stays on the scanner.
    const struct {
        QString text;
        CodeSymbologies symbology;
        QString goneTo;
    } cases[] = {
        {QStringLiteral("https://example.org/settings"), CodeSymbologies::QR_CODE, QStringLiteral("/settings")},
        {QStringLiteral("4006381333931"), CodeSymbologies::EAN_13, QStringLiteral("/history")},
        {QStringLiteral("https://example.org/create"), CodeSymbologies::QR_CODE, QStringLiteral("/code-creation-menu")},
        {QStringLiteral("https://example.org/help"), CodeSymbologies::QR_CODE, QStringLiteral("/camera/help")},
        // The user stayed: the result opens.
        {QStringLiteral("https://example.org/stayed"), CodeSymbologies::QR_CODE, QStringLiteral("/camera")},
    };
    int saves = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.goneTo.toStdString());
        // Each round starts at "/camera" with the camera reopened and its preview ready, as the
        // round before closed it.
        router.go(QStringLiteral("/camera"));
        viewModel->bloc()->resetReleaseFrameProcessed();
        viewModel->bloc()->cameraController()->openCamera();
        ASSERT_TRUE(test::waitUntil([&] { return camera->previewReady(); }));
        // A fresh hold for each round, since the previous one was completed.
        held->hold = std::make_shared<Completer>();
        viewModel->bloc()->addDetectedCode(ReadCodeResponse(each.text, each.symbology));
        // Waits until this round's save has started, counted against the saves before it.
        ASSERT_TRUE(test::waitUntil([&] { return held->saves == saves + 1; }));
        ++saves;

        // Navigates while the save is held, then lets it finish.
        router.go(each.goneTo);
        held->hold->complete();
        ASSERT_TRUE(test::waitUntil([&] { return viewModel->bloc()->isIdle() && !camera->previewReady(); }));
        test::settle();
        const bool stayed = each.goneTo == QLatin1String("/camera");
        // Only the round that stayed reaches "/code-result"; every other round keeps the page it
        // went to.
        EXPECT_EQ(router.location().toStdString(), (stayed ? QStringLiteral("/code-result") : each.goneTo).toStdString());
        // No loading overlay is left over the new page.
        EXPECT_EQ(CommonLoadingOverlay::instance().count(), 0);
        const auto stored = container.stored();
        // The record is stored whichever page the user ended on.
        EXPECT_TRUE(std::ranges::any_of(stored, [&](const auto& record) { return record->message() == each.text; }));
    }
    // Removes the result page opened by the last round.
    router.pop();
    test::settle();
}

// With the disk full, a code read opens its result and the user hears once that it is not in
// the history.
TEST_F(CameraScreenTest, ACodeTheHistoryCannotStoreOpensSayingSoOnce) {
    AppRouter& router = AppRouter::instance();
    router.go(QStringLiteral("/camera"));
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    container.stored();
    test::ShownToasts toasts;
    {
        // Writes are capped at 16 bytes only within this block, so the save of the read code
        // fails.
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(full.isActive());
        viewModel->bloc()->addDetectedCode(ReadCodeResponse(QStringLiteral("https://example.org/full"), CodeSymbologies::QR_CODE));
        ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/code-result"); }));
    }
    const auto result = router.rootPages().last().toMap().value(QStringLiteral("extra")).value<CodeResultParams>();
    // The result shows the code from memory, not from a stored record.
    EXPECT_EQ(result.dataSource, CodeObjectDataSource::memory);
    // Exactly one toast tells the user the code is not in the history.
    EXPECT_EQ(toasts.texts(), QStringList{QStringLiteral("The code could not be saved in History")});
    router.pop();
    test::settle();
}

// Before ads are on, the banner slot is hidden and has no height, and the gap under the panel is
// 30.
TEST_F(CameraScreenTest, TheBannerSlotAndTheBottomGapFollowTheAdSwitch) {
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    QQuickItem* banner = item(QStringLiteral("commonBannerAd"));
    QQuickItem* gap = item(QStringLiteral("panelBottomGap"));
    ASSERT_TRUE(banner && gap);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->height(), 0);
    EXPECT_EQ(gap->height(), 30);

    // Switching ads on shows the banner and shrinks the gap to 8.
    test::waitFor(ServiceLocator::instance().get<AdTriggerService>()->triggerAds());
    test::settle();
    EXPECT_TRUE(viewModel->adsOn());
    EXPECT_TRUE(banner->isVisible());
    EXPECT_GT(banner->height(), 0);
    EXPECT_EQ(gap->height(), 8);
    // The slot sits under the control panel, inside the window, once the page is laid out again.
    QQuickItem* panel = item(QStringLiteral("controlPanel"));
    const auto bannerTop = [&] { return banner->mapToScene(QPointF(0, 0)).y(); };
    const auto panelBottom = [&] { return panel->mapToScene(QPointF(0, panel->height())).y(); };
    // The layout settles after the switch, so the test waits for the banner's top to meet the
    // panel's bottom.
    EXPECT_TRUE(test::waitUntil([&] { return bannerTop() == panelBottom(); }))
        << bannerTop() << " is not " << panelBottom();
    // The banner ends within the window's height.
    EXPECT_LE(banner->mapToScene(QPointF(0, banner->height())).y(), harness->window()->height());
}

// Uses the real Qt camera, so it is skipped on machines without one.
TEST_F(CameraScreenTest, ACameraOfThisMachineIsOpenedAndItsFramesAnalysed) {
    if (MultimediaLibrary::instance().cameras().list().isEmpty())
        GTEST_SKIP() << "Qt Multimedia lists no camera here";
    container.cameras = std::make_shared<QtCameraProvider>();
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    const auto cameraManager = ServiceLocator::instance().get<CameraManagerService>();
    EXPECT_TRUE(test::waitUntil([&] {
        const auto controller = cameraManager->controller();
        return controller && controller->isInitialized() && controller->isStreamingImages();
    }));
}

// Run by the test below in a process that cannot open the multimedia library: the black of the
// camera says the feature is not available where "No camera found" stands, every time the camera
// opens, and the missing library is logged once and is no crash.
TEST_F(CameraScreenTest, DISABLED_ChildWithoutTheMultimediaLibrary) {
    ASSERT_FALSE(test::hasFeatureLibrary(QStringLiteral("libTivoraMultimedia.so")));
    test::CapturedLog log;
    container.cameras = std::make_shared<QtCameraProvider>();
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    QQuickItem* line = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        line = item(QStringLiteral("noCameraFound"));
        return line && line->isVisible();
    }));
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("This feature is not available"));
    // The message lies inside the window and is fully opaque.
    EXPECT_TRUE(QRectF(QPointF(0, 0), harness->window()->size()).contains(line->mapRectToScene(line->boundingRect())));
    EXPECT_DOUBLE_EQ(line->opacity(), 1.0);
    EXPECT_FALSE(status().isFlashAvailable);
    screenshot(QStringLiteral("camera_screen_without_multimedia.png"));

    // Closing and reopening the camera shows the message again, while the library's absence is
    // still logged only once.
    const auto cameraController = viewModel->bloc()->cameraController();
    test::waitFor(cameraController->closeCamera());
    cameraController->openCamera();
    test::settle();
    EXPECT_TRUE(line->isVisible());
    // Nothing reaches the error log; the one critical line in "tivora.plugins" names the library.
    EXPECT_TRUE(container.errorLog->errors.isEmpty());
    const QStringList logged = log.critical("tivora.plugins");
    ASSERT_EQ(logged.size(), 1) << logged.join(u'\n').toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("libTivoraMultimedia.so")));
}

// The DISABLED_ prefix keeps the child out of normal runs; this test is what runs it, in a process
// without the multimedia library, and expects it to pass.
TEST(CameraScreenWithoutLibraryTest, WithoutTheMultimediaLibraryTheCameraSaysSo) {
    EXPECT_TRUE(test::passesWithout(QStringLiteral("libTivoraMultimedia.so"),
                                    QStringLiteral("CameraScreenTest.DISABLED_ChildWithoutTheMultimediaLibrary")));
}

// Run by the test below in a process that cannot open the calendar library: a scanned event is
// never stored as another kind, in single or batch mode, the screen says the feature is not
// available, and "Add event" on a stored event says so too in place of the permission dialog.
TEST_F(CameraScreenTest, DISABLED_ChildWithoutTheCalendarLibrary) {
    ASSERT_FALSE(test::hasFeatureLibrary(QStringLiteral("libTivoraCalendar.so")));
    test::CapturedLog log;
    // An iCalendar event, which the scanner would store as a calendar code.
    const QString event = QStringLiteral(
        "BEGIN:VEVENT\r\nSUMMARY:Launch\r\nDTSTART:20250701T090000Z\r\nDTEND:20250701T170000Z\r\nEND:VEVENT");
    ASSERT_TRUE(load()) << harness->errors().join('\n').toStdString();
    // In single mode the event brings the feature toast and is not stored.
    viewModel->bloc()->addDetectedCode(ReadCodeResponse(event, CodeSymbologies::QR_CODE));
    ASSERT_TRUE(test::waitUntil([&] { return ToastPresenter::instance().shown(); }));
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("This feature is not available"));
    ASSERT_TRUE(test::waitUntil([&] { return viewModel->bloc()->isIdle(); }));
    EXPECT_TRUE(container.stored().isEmpty());

    ToastPresenter::instance().dismiss();
    click(QStringLiteral("ScanScreenTabButtonMulti"));
    ASSERT_TRUE(test::waitUntil([&] { return status().batchMode; }));
    // Shown anew: it left the picture in between.
    viewModel->bloc()->addFrameWithoutCode();
    collect(event);
    EXPECT_TRUE(ToastPresenter::instance().shown());
    EXPECT_TRUE(container.batch().isEmpty());
    // Other content still joins the batch, so the count is 1 after the refused event.
    collect(QStringLiteral("plain text"));
    EXPECT_EQ(status().batchItemCount, 1);

    // A calendar code saved directly, as if scanned before, to test "Add event" on it.
    const auto stored = std::make_shared<CalendarCode>(
        CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr},
        CalendarCode::Fields{.summary = QStringLiteral("Launch"),
                             .startDate = DateTime::utc(2025, 7, 1, 9),
                             .endDate = DateTime::utc(2025, 7, 1, 17)},
        event);
    test::waitFor(container.store.scans->save(stored));
    // The action service gets an ICS store in the fixture's temp folder.
    DeviceCalendarCalendarCodeActionService addEvent(container.permissions, container.errorLog,
                                                     std::make_shared<IcsCalendarStore>(pictures.filePath(QStringLiteral("calendar"))));
    QStringList reports;
    // Of the error, permission-denied and success callbacks, only the error one is called.
    test::waitFor(addEvent.execute(
        stored, [&](std::optional<int>) { reports << QStringLiteral("error"); },
        [&] { reports << QStringLiteral("permission denied"); }, [&] { reports << QStringLiteral("success"); }));
    EXPECT_EQ(reports, QStringList{QStringLiteral("error")});
    const auto view = ViewCalendarCode::fromCalendarCode(stored, CodeObjectDataSource::scanned);
    // The view turns that error into a toast rather than a permission dialog.
    EXPECT_EQ(view->codeActionErrorCallback(std::nullopt),
              CodeActionReaction::toast(QStringLiteral("This feature is not available"), true));
    // Read back, the stored record is still a calendar code.
    const auto kept = test::waitFor(container.store.scans->read(stored->id()));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(std::dynamic_pointer_cast<const CalendarCode>(kept));

    EXPECT_TRUE(container.errorLog->errors.isEmpty());
    const QStringList logged = log.critical("tivora.plugins");
    ASSERT_EQ(logged.size(), 1) << logged.join(u'\n').toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("libTivoraCalendar.so")));
}

// Runs the calendar child in a process without the calendar library and expects it to pass.
TEST(CameraScreenWithoutLibraryTest, WithoutTheCalendarLibraryAnEventStaysAnEvent) {
    EXPECT_TRUE(test::passesWithout(QStringLiteral("libTivoraCalendar.so"),
                                    QStringLiteral("CameraScreenTest.DISABLED_ChildWithoutTheCalendarLibrary")));
}

}  // namespace
