#include "ui/flows/flow_fixture.h"
#include "ui/widgets/toast_presenter.h"

namespace {

using SharingFlowTest = test::FlowTest;

// History → row options → JPEG → Save: Escape closes the save dialog, then the share sheet, and
// an export closed without sharing tells nothing.
TEST_P(SharingFlowTest, EscapeClosesTheSaveDialogBeforeTheShareSheetAndACancelledExportShowsNoToast) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(scanAQrCode());
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    ASSERT_TRUE(tap(QStringLiteral("tabItem1")));
    ASSERT_TRUE(at(QStringLiteral("/history")));
    ASSERT_TRUE(tap(QStringLiteral("codeBoxDetails")));
    ASSERT_TRUE(tap(QStringLiteral("codeOptionsJpeg")));
    ASSERT_TRUE(tap(QStringLiteral("shareSheetSave")));
    ASSERT_TRUE(drawn(QStringLiteral("saveDialogSave")));
    ToastPresenter::instance().dismiss();

    pressEscape();
    ASSERT_TRUE(test::waitUntil([&] {
        QQuickItem* save = item(QStringLiteral("saveDialogSave"));
        return !save || !save->isVisible();
    }));
    EXPECT_TRUE(drawn(QStringLiteral("shareSheetClose")));

    pressEscape();
    EXPECT_TRUE(test::waitUntil([&] { return item(QStringLiteral("shareSheetClose")) == nullptr; }));
    EXPECT_FALSE(test::waitUntil([] { return ToastPresenter::instance().shown(); }, std::chrono::milliseconds(500)))
        << ToastPresenter::instance().message().toStdString();
    EXPECT_TRUE(at(QStringLiteral("/history")));
    EXPECT_TRUE(drawn(QStringLiteral("codeBoxDetails")));
}

// The photo picker is a pop-up like the others: Escape closes it, and the scanner stays.
TEST_P(SharingFlowTest, EscapeClosesThePhotoPicker) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(tap(QStringLiteral("photoImportButton")));
    ASSERT_TRUE(drawn(QStringLiteral("photoLibraryCancel")));
    pressEscape();
    EXPECT_TRUE(test::waitUntil([&] {
        QQuickItem* cancel = item(QStringLiteral("photoLibraryCancel"));
        return !cancel || !cancel->isVisible();
    }));
    EXPECT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));
}

TIVORA_FLOWS_IN_BOTH_THEMES(SharingFlowTest);

}  // namespace
