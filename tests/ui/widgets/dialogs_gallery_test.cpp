/*
 * Gallery tests for dialogs and sheets: a custom dialog box, the no-connection dialog with an
 * asynchronous retry, dialogs opened by name through ScreenDialogs into a CommonDialogHost, the
 * camera permission dialog, and the row actions sheet. Dialogs are opened from C++ through a QML
 * openAll function or invokeMethod. Each check then waits on opened or visible, since neither
 * opening nor closing takes effect at once. FakeCommandLineTool and EmptyPath decide whether a
 * settings program can be found when the native modal's Settings action runs.
 */
#include "fakes/fake_command_line_tool.h"
#include "ui/widgets/screen_dialogs.h"
#include "ui/widgets/toast_presenter.h"
#include "widget_gallery.h"

#include <QJSValue>

namespace {

using DialogsGalleryTest = test::WidgetGallery;

TEST_F(DialogsGalleryTest, TheDialogBoxShowsItsIconAndEqualButtonsAndStaysUntilClosed) {
    ASSERT_TRUE(show(R"(
        property int closes: 0
        CommonAlertDialog {
            id: dialog; objectName: "dialog"; dismissible: false
            onClosed: page.closes++
            contentItem: CommonDialogBox {
                icon: "no_connection"; title: "Unable to launch code"; text: "The <b>link</b> is plain text here"
                CommonButton { objectName: "cancel"; label: "Cancel"; onClicked: dialog.close() }
                CommonButton { objectName: "retry"; label: "Try Again"; buttonType: "outlined" }
            }
        }
        function openAll() { dialog.open() })"));
    // openAll is declared in the snippet, so the dialog is opened by QML's own open() call.
    QMetaObject::invokeMethod(harness.root(), "openAll");
    auto* dialog = harness.find<QObject>(QStringLiteral("dialog"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
    // The dialog icon is 40 wide.
    EXPECT_EQ(item("dialogIcon")->width(), 40);
    // The text format is plain, so the <b> tag shows as written rather than as bold.
    EXPECT_EQ(item("dialogText")->property("textFormat").toInt(), Qt::PlainText);
    QQuickItem* cancel = item("cancel");
    QQuickItem* retry = item("retry");
    // Both buttons get the same width whatever their labels.
    EXPECT_EQ(cancel->width(), retry->width());
    // The row places its buttons again once their shared width is set.
    EXPECT_TRUE(test::waitUntil([&] { return retry->x() - cancel->x() - cancel->width() == 16; }))
        << retry->x() - cancel->x() - cancel->width();
    saveScreenshots(QStringLiteral("common_dialog_box"));

    // A click at 10,10 falls outside the dialog; dismissible false keeps it open.
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(dialog->property("visible").toBool());
    harness.click(cancel);
    // Only the cancel button closes it, counted once through onClosed.
    EXPECT_TRUE(test::waitUntil([&] { return pageProperty("closes").toInt() == 1; }));
}

TEST_F(DialogsGalleryTest, TryingAgainKeepsTheNoConnectionDialogBusyUntilTheRetryEnds) {
    // retryAction returns a promise that stays pending; page.finishRetry keeps its reject, so the
    // test can end the retry by failing it.
    ASSERT_TRUE(show(R"(
        property var finishRetry
        property int retries: 0
        CommonNoConnectionDialog {
            id: dialog
            retryAction: () => { page.retries++; return new Promise((resolve, reject) => page.finishRetry = reject) }
        }
        function openAll() { dialog.open() })"));
    QMetaObject::invokeMethod(harness.root(), "openAll");
    auto* dialog = harness.find<QObject>(QStringLiteral("noConnectionDialog"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
    EXPECT_EQ(item("dialogText")->property("text").toString(),
              QStringLiteral("There seems to be something wrong with your internet connection"));
    saveScreenshots(QStringLiteral("common_no_connection_dialog"));

    harness.click(item("noConnectionTryAgain"));
    EXPECT_EQ(pageProperty("retries").toInt(), 1);
    // While the promise is pending the dialog is busy, with the busy indicator in place of the
    // cancel button.
    EXPECT_TRUE(dialog->property("busy").toBool());
    EXPECT_FALSE(item("noConnectionCancel")->isVisible());
    EXPECT_TRUE(item("noConnectionBusy")->isVisible());
    saveScreenshots(QStringLiteral("common_no_connection_dialog_busy"));

    // A retry that fails ends the busy state as a success does.
    pageProperty("finishRetry").value<QJSValue>().call();
    // The reject call above settles the promise as failed, and the dialog must still leave its
    // busy state.
    EXPECT_TRUE(test::waitUntil([&] { return !dialog->property("busy").toBool(); }));
    harness.click(item("noConnectionCancel"));
    EXPECT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
}

TEST_F(DialogsGalleryTest, DialogsAskedForByCodeShowTheirCatalogTexts) {
    ASSERT_TRUE(show("CommonDialogHost { anchors.fill: parent }"));
    // Dialogs are asked for by name; the host in the page opens the matching one.
    ScreenDialogs::instance().show(QStringLiteral("linkUnavailable"));
    auto* message = harness.find<QObject>(QStringLiteral("messageDialog"));
    ASSERT_TRUE(test::waitUntil([&] { return message->property("opened").toBool(); }));
    EXPECT_EQ(item("dialogTitle")->property("text").toString(), QStringLiteral("Unable to launch code"));
    // linkUnavailable carries a title only, so its body text is hidden.
    EXPECT_FALSE(item("dialogText")->isVisible());
    saveScreenshots(QStringLiteral("link_unavailable_dialog"));
    harness.click(item("messageDialogClose"));
    ASSERT_TRUE(test::waitUntil([&] { return !message->property("visible").toBool(); }));

    ScreenDialogs::instance().show(QStringLiteral("contactsSettings"));
    auto* settings = harness.find<QObject>(QStringLiteral("settingsDialog"));
    ASSERT_TRUE(test::waitUntil([&] { return settings->property("opened").toBool(); }));
    EXPECT_EQ(item("nativeModalTitle")->property("text").toString(),
              QStringLiteral("“Tivora” Would Like to Access Your Contacts."));
    saveScreenshots(QStringLiteral("common_native_modal"));
    // "Settings" opens the system settings and leaves the dialog open; "Cancel" closes it.
    {
        // The fake program exists only inside this block, and its calls() records each launch.
        const test::FakeCommandLineTool settingsProgram(QStringLiteral("gnome-control-center"));
        harness.click(item("nativeModalAction1"));
        // Settings leaves the dialog visible while the program starts.
        EXPECT_TRUE(settings->property("visible").toBool());
        EXPECT_TRUE(test::waitUntil([&] { return settingsProgram.calls().size() == 1; }));
    }
    // Action 0 is Cancel, which closes the dialog.
    harness.click(item("nativeModalAction0"));
    EXPECT_TRUE(test::waitUntil([&] { return !settings->property("visible").toBool(); }));

    // Without a settings program "Settings" closes the dialog and says that it is not available.
    const test::EmptyPath noPrograms;
    // noPrograms stays in force for the rest of the test, so this Settings click finds no program.
    ScreenDialogs::instance().show(QStringLiteral("calendarSettings"));
    ASSERT_TRUE(test::waitUntil([&] { return settings->property("opened").toBool(); }));
    harness.click(item("nativeModalAction1"));
    EXPECT_TRUE(test::waitUntil([&] { return !settings->property("visible").toBool(); }));
    EXPECT_TRUE(ToastPresenter::instance().shown() && ToastPresenter::instance().error());
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("This feature is not available"));
    // Dismissed so the toast, held by a single ToastPresenter, does not carry into another test.
    ToastPresenter::instance().dismiss();
}

TEST_F(DialogsGalleryTest, TheCameraDialogAndTheRowActionSheetShowWhatTheyAreGiven) {
    ASSERT_TRUE(show(R"(
        property int taps: 0
        CommonCameraPermissionDenied { id: camera; variant: "lottery" }
        CommonRowActionsBottomModal {
            id: sheet; objectName: "sheet"; title: "https://example.com/a-very-long-link-that-does-not-fit-on-one-line"
            CommonRowActionsBottomModalButton { objectName: "share"; width: parent.width; icon: "export"; label: "Share"; onTapped: page.taps++ }
            CommonRowActionsBottomModalButton { width: parent.width; icon: "delete"; label: "Delete" }
            CommonRowActionsBottomModalButtonOld { width: parent.width; icon: "qr_code"; label: "Open" }
        }
        function openAll() { camera.open() })"));
    QMetaObject::invokeMethod(harness.root(), "openAll");
    // The camera dialog is found by its own object name, not by the id given in the snippet.
    auto* camera = harness.find<QObject>(QStringLiteral("camera_permission_denied"));
    ASSERT_TRUE(test::waitUntil([&] { return camera->property("opened").toBool(); }));
    // variant "lottery" selects the lottery wording of the text.
    EXPECT_EQ(item("dialogText")->property("text").toString(),
              QStringLiteral("Allow camera access to scan lottery tickets with your camera"));
    saveScreenshots(QStringLiteral("common_camera_permission_denied"));
    // dismissIfVisible closes the dialog, since it is open at this point.
    QMetaObject::invokeMethod(camera, "dismissIfVisible");
    ASSERT_TRUE(test::waitUntil([&] { return !camera->property("visible").toBool(); }));

    auto* sheet = harness.find<QObject>(QStringLiteral("sheet"));
    QMetaObject::invokeMethod(sheet, "open");
    ASSERT_TRUE(test::waitUntil([&] { return sheet->property("opened").toBool(); }));
    // Each sheet button is 44 tall, and the long link title is held to one line.
    EXPECT_EQ(item("share")->height(), 44);
    EXPECT_EQ(item("rowActionsTitle")->property("lineCount").toInt(), 1);
    saveScreenshots(QStringLiteral("common_row_actions_bottom_modal"));
    // Only the share button has a handler, so one click gives one tap.
    harness.click(item("share"));
    EXPECT_EQ(pageProperty("taps").toInt(), 1);
}

}  // namespace
