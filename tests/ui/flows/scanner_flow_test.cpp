#include "ui/flows/flow_fixture.h"
#include "ui/scanner/camera_screen_view_model.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStyleHints>
#include <QVideoSink>

#include <functional>

namespace {

using ScannerFlowTest = test::FlowTest;

// The frames the window draws and those the camera's preview is given.
class DrawnFrames {
public:
    DrawnFrames(QQuickWindow* window, QVideoSink* preview)
        : drawing_(QObject::connect(window, &QQuickWindow::frameSwapped, [this] { ++drawn_; })),
          feeding_(QObject::connect(preview, &QVideoSink::videoFrameChanged, [this] { ++fed_; })) {}
    ~DrawnFrames() {
        QObject::disconnect(drawing_);
        QObject::disconnect(feeding_);
    }
    DrawnFrames(const DrawnFrames&) = delete;
    DrawnFrames& operator=(const DrawnFrames&) = delete;

    // Whether a whole second goes by with no frame drawn or fed, once what the last step started
    // (a page sliding in, a picture loading) has ended.
    ::testing::AssertionResult stillForASecond() {
        QElapsedTimer still;
        still.start();
        const bool stood = test::waitUntil(
            [&] {
                if (drawn_ + fed_ > 0) {
                    lastDrawn_ = std::exchange(drawn_, 0);
                    lastFed_ = std::exchange(fed_, 0);
                    still.restart();
                }
                return still.elapsed() >= 1000;
            },
            std::chrono::seconds(20));
        if (stood)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "never still for a second: " << lastDrawn_ << " frames drawn and "
                                             << lastFed_ << " fed to the preview at the last look";
    }

    // Whether the window draws again and the preview is fed again.
    bool drawnAndFedAgain() {
        drawn_ = fed_ = 0;
        return test::waitUntil([&] { return drawn_ > 0 && fed_ > 0; });
    }

private:
    int drawn_ = 0;
    int fed_ = 0;
    int lastDrawn_ = 0;
    int lastFed_ = 0;
    QMetaObject::Connection drawing_;
    QMetaObject::Connection feeding_;
};

// Scan → result → Close → scanner; the tabs; Escape on the result; a batch → item → Close → list.
TEST_P(ScannerFlowTest, EveryWayBackFromAResultShowsTheScreenBeneathIt) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(scanAQrCode());
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));

    ASSERT_TRUE(tap(QStringLiteral("tabItem1")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/history")));
    ASSERT_TRUE(tap(QStringLiteral("tabItem0")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));

    ASSERT_TRUE(scanAQrCode());
    ASSERT_TRUE(drawn(QStringLiteral("resultCloseButton")));
    pressEscape();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));
    // At a tab's root there is nothing to go back to.
    pressEscape();
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));

    auto* camera = shown<CameraScreenViewModel>(QStringLiteral("cameraScreenViewModel"));
    ASSERT_TRUE(camera);
    camera->selectMulti();
    showTheCamera(codePicture("qrcode-6/1.png"));
    ASSERT_TRUE(test::waitUntil([&] { return camera->batchItemCount() >= 1; }, std::chrono::seconds(30)));
    showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
    camera->batchDone();
    ASSERT_TRUE(at(QStringLiteral("/camera/batch-scan")));
    ASSERT_TRUE(tap(QStringLiteral("batchItem0")));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    ASSERT_TRUE(at(QStringLiteral("/camera/batch-scan")));
    EXPECT_TRUE(drawn(QStringLiteral("batchItem0")));
    pressEscape();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));
}

// A page over the scanner, on the root navigator (the result) or on the tab's own (the manual entry
// with the camera left open, the help), leaves the window still: the scan line stops and the preview
// is not fed. Back on the scanner its line moves and its preview shows the camera again.
TEST_P(ScannerFlowTest, APageOverTheScannerLeavesTheWindowStillUntilTheScannerShowsAgain) {
    // A steady caret, as a desktop may set it: a blinking one on the manual entry draws frames of its own.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto restoreFlash = qScopeGuard([flashTime] { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); });
    ASSERT_TRUE(start());
    auto* const preview = item(QStringLiteral("cameraPreview"))->property("videoSink").value<QVideoSink*>();
    ASSERT_TRUE(preview);
    DrawnFrames frames(window(), preview);
    ASSERT_TRUE(frames.drawnAndFedAgain());

    struct Cover {
        const char* shown;
        std::function<::testing::AssertionResult()> open;
    };
    const Cover covers[] = {
        {"resultCloseButton", [&] { return scanAQrCode(); }},
        {"barcodeInputModal", [&] { return tap(QStringLiteral("ScanScreenTabButtonManual")); }},
        {"page:/camera/help", [&] { return tap(QStringLiteral("helpButton")); }},
    };
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.shown);
        ASSERT_TRUE(cover.open());
        ASSERT_TRUE(drawn(QString::fromLatin1(cover.shown)));
        EXPECT_TRUE(frames.stillForASecond());

        pressEscape();
        ASSERT_TRUE(at(QStringLiteral("/camera")));
        EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));
        QQuickItem* const line = item(QStringLiteral("scanLine"));
        ASSERT_TRUE(line);
        const qreal lineAt = line->y();
        EXPECT_TRUE(frames.drawnAndFedAgain());
        EXPECT_TRUE(test::waitUntil([&] { return line->y() != lineAt; }));
    }
}

TIVORA_FLOWS_IN_BOTH_THEMES(ScannerFlowTest);

}  // namespace
