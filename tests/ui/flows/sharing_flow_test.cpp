#include "ui/flows/flow_fixture.h"
#include "ui/widgets/toast_presenter.h"

#include <QStandardPaths>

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

// The photo picker from the keys alone: it opens with the keys in its list, the current picture
// framed, and Enter gives that picture, whose code then opens.
TEST_P(SharingFlowTest, ThePhotoPickerGivesThePictureTheKeysChose) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString picture = QDir(folder).filePath(QStringLiteral("code.png"));
    QFile::remove(picture);
    ASSERT_TRUE(QFile::copy(codePicture("qrcode-6/1.png"), picture));
    ASSERT_TRUE(start());
    ASSERT_TRUE(tap(QStringLiteral("photoImportButton")));
    ASSERT_TRUE(drawn(QStringLiteral("photoLibraryItem_0")));
    QQuickItem* frame = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        frame = item(QStringLiteral("photoLibraryItem_0"))->findChild<QQuickItem*>(QStringLiteral("keyListRowFocus"));
        return frame && frame->isVisible();
    }));
    EXPECT_TRUE(drawn(QStringLiteral("photoLibraryItem_0")));
    QTest::keyClick(harness->window(), Qt::Key_Return);
    EXPECT_TRUE(at(QStringLiteral("/code-result")));
    QFile::remove(picture);
}

TIVORA_FLOWS_IN_BOTH_THEMES(SharingFlowTest);

}  // namespace
