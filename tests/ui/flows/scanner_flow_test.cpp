#include "ui/flows/flow_fixture.h"
#include "ui/scanner/camera_screen_view_model.h"

namespace {

using ScannerFlowTest = test::FlowTest;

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

TIVORA_FLOWS_IN_BOTH_THEMES(ScannerFlowTest);

}  // namespace
