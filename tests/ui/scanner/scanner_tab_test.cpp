/*
 * Runs the app's whole shell QML over the container that configureDependencies builds, with the
 * camera fed image files named by the camera_files setting. The fixture sets that configuration
 * before configuring the container, turns sounds off and duplicate saving on, empties the scan
 * history, loads localizations and shortens the splash animation. Its destructor destroys the
 * harness first, pops every root page of the AppRouter, runs pending events, empties the history
 * again and resets the locator. Tests follow the router's location between /camera, /code-result,
 * /camera/batch-scan and /camera/barcode-input, and check stored records, the camera manager's
 * disposal and toast messages. ManualEntryTabTest runs the same fixture with a picture holding no
 * code, so its results come from typed or injected codes.
 */
#include "core/di/configure_dependencies.h"
#include "domain/codes/code_object.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/scanner/camera_manager_service.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_paths.h"
#include "resources/l10n/localizations.h"
#include "support/fake_http_server.h"
#include "support/qml_harness.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"
#include "support/test_paths.h"
#include "ui/codes/view_code_object.h"
#include "ui/result/code_result_params.h"
#include "ui/scanner/barcode_input_modal_route.h"
#include "ui/scanner/batch_scan_screen_view_model.h"
#include "ui/scanner/camera_screen_view_model.h"
#include "application/scanner/camera_screen_bloc.h"
#include "ui/shell/app_router.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/shell/splash_screen_controller.h"
#include "ui/widgets/toast_presenter.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The scanner tab in the real shell, over the real container, with image files for a camera.
class ScannerTabTest : public ::testing::Test {
protected:
    // By default the camera sees a QR code and an EAN-13 barcode by turns; else a picture without code.
    explicit ScannerTabTest(bool codesInFrontOfTheCamera = true) {
        // A plain gray 320 × 240 picture; without codes, the path of its temporary folder is given
        // as camera_files instead of file names.
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::gray);
        blank.save(blankPictures.filePath(QStringLiteral("blank.png")));
        // The two code files are joined with the platform's list separator, and the setting is
        // made before the container is configured.
        configuration.set(QStringLiteral("camera_files"),
                          codesInFrontOfTheCamera
                              ? test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png") + QDir::listSeparator() +
                                    test::testdataDir() + QStringLiteral("/codes/ean13-3/01.png")
                              : blankPictures.path());
        test::waitFor(configureDependencies(locator));
        const auto storage = locator.get<LocalStorageService>();
        // Sounds off keeps scans silent; saving duplicates lets the same code, seen again after a
        // return, be stored a second time, which the first test counts on when it expects two
        // records.
        test::waitFor(storage->write(QStringLiteral("play_sounds"), false));
        test::waitFor(storage->write(QStringLiteral("save_duplicated_scans"), true));
        // The history starts empty, so record counts start at zero.
        test::waitFor(locator.get<ScanRecordRepository>()->deleteAll());
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        // A 20 ms splash keeps the tests from waiting long for the shell.
        SplashScreenController::setAnimationDuration(20);
        exposeShellToQml(harness->engine());
    }
    ~ScannerTabTest() override {
        // The QML goes first, before the router pages and services behind it are cleared.
        harness.reset();
        AppRouter& router = AppRouter::instance();
        // AppRouter is a single instance shared by all tests, so each root page is popped until
        // none is left.
        while (!router.rootPages().isEmpty())
            router.pop();
        // Runs the events the pops queued before the history is emptied.
        QCoreApplication::processEvents();
        test::waitFor(locator.get<ScanRecordRepository>()->deleteAll());
        locator.reset();
    }

    // True once the router reaches the location within the limit, 20 s by default.
    bool at(const QString& location, std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
        return test::waitUntil([&] { return AppRouter::instance().location() == location; }, limit);
    }

    // The last root page's "extra" entry; a page without one yields default-constructed params.
    CodeResultParams shownResult() const {
        return AppRouter::instance().rootPages().last().toMap().value(QStringLiteral("extra")).value<CodeResultParams>();
    }

    // Null until the camera screen has been created, so tests wait for it before using it.
    CameraScreenViewModel* camera() const {
        return harness->root()->findChild<CameraScreenViewModel*>(QStringLiteral("cameraScreenViewModel"));
    }

    QTemporaryDir blankPictures;
    ServiceLocator& locator = ServiceLocator::instance();
    test::ScopedConfiguration configuration;
    // Optional so the destructor can destroy the harness before it clears the router.
    std::optional<test::QmlHarness> harness{std::in_place};
};

TEST_F(ScannerTabTest, AScanOpensItsResultWithTheCameraClosedAndTheNextScanFollowsOnReturn) {
    ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")))) << harness->errors().join('\n').toStdString();
    // Twice the default limit for the first scan after launch.
    ASSERT_TRUE(at(QStringLiteral("/code-result"), std::chrono::seconds(40)));
    const CodeResultParams result = shownResult();
    ASSERT_TRUE(result.codeObjectView);
    EXPECT_EQ(result.dataSource, CodeObjectDataSource::scanned);
    EXPECT_EQ(result.fromScanner, std::optional<bool>(true));
    const auto stored = test::waitFor(locator.get<ScanRecordRepository>()->readAll());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->id(), result.codeObjectView->id());
    // The scan's code image is saved under the platform path, named by the record's id.
    EXPECT_TRUE(QFile::exists(RecordImagePaths::codeImage(locator.get<PlatformIOProvider>()->path(), stored.first()->id())));
    const auto cameraManager = locator.get<CameraManagerService>();
    // Opening the result closes the camera.
    EXPECT_TRUE(test::waitUntil([&] { return cameraManager->isDisposed(); }));
    EXPECT_EQ(test::waitFor(locator.get<ScanRecordRepository>()->readAll()).size(), 1);

    // Returning reopens the camera, which sees the same files again; the second result adds a
    // second record.
    AppRouter::instance().pop();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_TRUE(test::waitUntil([&] { return !cameraManager->isDisposed(); }));
    ASSERT_TRUE(at(QStringLiteral("/code-result"), std::chrono::seconds(20)));
    EXPECT_EQ(test::waitFor(locator.get<ScanRecordRepository>()->readAll()).size(), 2);
    AppRouter::instance().pop();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
}

TEST_F(ScannerTabTest, ABatchOfTwoIsListedAndFinishedIntoTheHistory) {
    ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")))) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    ASSERT_TRUE(test::waitUntil([&] { return camera() != nullptr; }));
    // Batch mode keeps the camera scanning the two files, so the wait is for at least two items,
    // up to 30 s.
    camera()->selectMulti();
    ASSERT_TRUE(test::waitUntil([&] { return camera()->batchItemCount() >= 2; }, std::chrono::seconds(30)));
    camera()->batchDone();
    EXPECT_EQ(camera()->batchCountText(), QStringLiteral("2 Scans"));
    ASSERT_TRUE(at(QStringLiteral("/camera/batch-scan")));
    BatchScanScreenViewModel* list = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        list = harness->root()->findChild<BatchScanScreenViewModel*>(QStringLiteral("batchScanScreenViewModel"));
        return list && !list->empty();
    }));
    EXPECT_EQ(list->items().size(), 2);
    EXPECT_EQ(list->title(), QStringLiteral("Batch Scan (2)"));
    // The camera stays closed while the batch list is shown.
    EXPECT_TRUE(locator.get<CameraManagerService>()->isDisposed());

    // Finishing stores the batch in the history, returns to the camera, shows a toast and leaves
    // batch mode with no items.
    list->finish();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_EQ(test::waitFor(locator.get<ScanRecordRepository>()->readAll()).size(), 2);
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Batch Scan added to History"));
    ASSERT_TRUE(test::waitUntil([&] { return !camera()->batchMode() && camera()->batchItemCount() == 0; }));
}

class ManualEntryTabTest : public ScannerTabTest {
protected:
    // false makes the camera see the blank picture, so no code is scanned on its own.
    ManualEntryTabTest() : ScannerTabTest(false) {}
};

TEST_F(ManualEntryTabTest, ATypedCodeFromTheManualSheetOpensItsResultInPlaceOfTheSheet) {
    // Every request to this backend gets the same JSON answer, with the result type onlyBarcode;
    // functions_base_url is pointed at it.
    test::FakeHttpServer backend;
    backend.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"result":{"type":"onlyBarcode"}})"); });
    configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
    ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")))) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    ASSERT_TRUE(test::waitUntil([&] { return camera() != nullptr; }));
    camera()->manualInput();
    ASSERT_TRUE(at(QStringLiteral("/camera/barcode-input")));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        field = harness->find<QQuickItem>(QStringLiteral("barcodeInputField"));
        return field && field->isVisible();
    }));
    auto* route = harness->root()->findChild<BarcodeInputModalRoute*>();
    ASSERT_TRUE(route && route->viewModel());
    // The digits of an EAN-13 code are set and submitted through the meta-object, as the QML
    // would.
    route->viewModel()->setProperty("text", QStringLiteral("4006381333931"));
    QMetaObject::invokeMethod(route->viewModel(), "submit");

    ASSERT_TRUE(at(QStringLiteral("/code-result"))) << camera()->bloc()->state().toString().toStdString();
    // A single shell page: the result has taken the sheet's place rather than stacking above it.
    EXPECT_EQ(AppRouter::instance().shellPages().size(), 1);
    // The record stored under the shown result's id holds the typed digits.
    const auto stored = test::waitFor(locator.get<ScanRecordRepository>()->read(shownResult().codeObjectView->id()));
    EXPECT_EQ(stored->message(), QStringLiteral("4006381333931"));
    AppRouter::instance().pop();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
}

// In batch mode a typed code joins the batch behind the sheet: each "Search" shows the new count.
TEST_F(ManualEntryTabTest, EachCodeTypedInBatchModeShowsTheNewCountOnTheSheet) {
    ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml")))) << harness->errors().join('\n').toStdString();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    ASSERT_TRUE(test::waitUntil([&] { return camera() != nullptr; }));
    camera()->selectMulti();
    ASSERT_TRUE(test::waitUntil([&] { return camera()->batchMode(); }));
    // A QR code handed straight to the bloc makes a batch of one without the camera.
    camera()->bloc()->addDetectedCode(ReadCodeResponse(QStringLiteral("first"), CodeSymbologies::QR_CODE));
    ASSERT_TRUE(test::waitUntil([&] { return camera()->batchItemCount() == 1; }));
    camera()->manualInput();
    // Answering false to cancelling the batch keeps batch mode while the sheet opens.
    camera()->answerCancelBatch(false);
    ASSERT_TRUE(at(QStringLiteral("/camera/barcode-input")));
    BarcodeInputModalRoute* route = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        route = harness->root()->findChild<BarcodeInputModalRoute*>();
        return route && route->viewModel();
    }));

    // The same code typed twice counts twice, taking the batch from 1 to 2, then 3; dismissing
    // each toast lets the next check see a new one.
    for (const int count : {2, 3}) {
        route->viewModel()->setProperty("text", QStringLiteral("4006381333931"));
        QMetaObject::invokeMethod(route->viewModel(), "submit");
        ASSERT_TRUE(test::waitUntil([&] { return camera()->batchItemCount() == count; }));
        EXPECT_TRUE(ToastPresenter::instance().shown());
        EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("%1 Scans").arg(count));
        ToastPresenter::instance().dismiss();
    }
    // In batch mode the sheet stays open after each submit.
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/camera/barcode-input"));
    EXPECT_TRUE(camera()->batchMode());
}

}  // namespace
