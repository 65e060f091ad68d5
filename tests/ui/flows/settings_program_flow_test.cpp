/*
 * Runs the shell with the camera permission stored as permanently denied, so it opens with the
 * camera prompt over the scanner. The fixture's helpers check whether the prompt is open and
 * whether an error toast reading "This feature is not available" has fully faded in inside the
 * window. One test hides every program, so both settings buttons show that toast and the log names
 * the missing program twice. The other puts a fake gnome-control-center in place and expects two
 * calls with "applications" and no toast.
 */
#include "fakes/fake_command_line_tool.h"
#include "support/captured_log.h"
#include "ui/flows/flow_fixture.h"
#include "ui/widgets/toast_presenter.h"

namespace {

class SettingsProgramFlowTest : public test::FlowTest {
protected:
    // Set in the constructor, before anything loads, so that the shell reads the denied state as
    // it starts.
    SettingsProgramFlowTest() { configuration.set(QStringLiteral("permission_camera"), QStringLiteral("permanentlyDenied")); }

    // The shell opens with the camera prompt over the scanner.
    ::testing::AssertionResult startAtThePrompt() {
        if (!harness->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml"))))
            return ::testing::AssertionFailure() << harness->errors().join('\n').toStdString();
        return drawn(QStringLiteral("cameraPermissionAllow"));
    }

    bool promptOpen() const {
        QObject* prompt = harness->root()->findChild<QObject*>(QStringLiteral("camera_permission_denied"));
        return prompt && prompt->property("opened").toBool();
    }

    // The error toast says that the feature is not available, faded in, inside the window, over no barrier.
    ::testing::AssertionResult errorToastShown() const {
        QQuickItem* toast = item(QStringLiteral("toast"));
        // The toast is looked up once, before the wait, so a missing toast stays missing and the
        // wait runs out. An opacity of exactly 1.0 means the fade-in has ended.
        const bool faded = test::waitUntil([&] {
            return toast && toast->isVisible() && toast->opacity() == 1.0 && !promptOpen();
        });
        if (!faded)
            return ::testing::AssertionFailure() << "no toast faded in over a closed prompt";
        // The toast's rectangle is mapped into window coordinates and must lie wholly within the
        // window's area, measured from the origin.
        const QRectF area = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
        if (!QRectF(QPointF(0, 0), harness->window()->size()).contains(area))
            return ::testing::AssertionFailure() << "the toast lies outside the window";
        if (!ToastPresenter::instance().error() ||
            toast->property("message").toString() != QStringLiteral("This feature is not available"))
            return ::testing::AssertionFailure() << "the toast says " << toast->property("message").toString().toStdString();
        return ::testing::AssertionSuccess();
    }
};

// The desktop has no settings program: "Allow" on the camera prompt and "Set permissions" say that
// it is not available, and the log says why.
TEST_P(SettingsProgramFlowTest, WithoutASettingsProgramTheSettingsButtonsSayTheyAreNotAvailable) {
    ASSERT_TRUE(startAtThePrompt());
    test::EmptyPath noPrograms;
    test::CapturedLog log;

    ASSERT_TRUE(tap(QStringLiteral("cameraPermissionAllow")));
    EXPECT_TRUE(errorToastShown());
    // Dismissed so that the next check cannot be met by this toast still showing.
    ToastPresenter::instance().dismiss();

    ASSERT_TRUE(tap(QStringLiteral("tabItem4")));
    ASSERT_TRUE(tap(QStringLiteral("settingsPermissions")));
    EXPECT_TRUE(errorToastShown());
    ToastPresenter::instance().dismiss();

    // Two messages: one for each button that failed to open the settings.
    EXPECT_EQ(log.messages().filter(QStringLiteral("needs GNOME's settings (gnome-control-center)")).size(), 2)
        << log.messages().join('\n').toStdString();
}

TEST_P(SettingsProgramFlowTest, WithASettingsProgramTheButtonsOpenTheAppsPage) {
    ASSERT_TRUE(startAtThePrompt());
    const test::FakeCommandLineTool settings(QStringLiteral("gnome-control-center"));

    ASSERT_TRUE(tap(QStringLiteral("cameraPermissionAllow")));
    // The prompt stays for the user's return from the settings.
    EXPECT_TRUE(promptOpen());
    // Escape is what closes the prompt, since Allow left it open.
    pressEscape();
    ASSERT_TRUE(test::waitUntil([&] { return !promptOpen(); }));
    ASSERT_TRUE(tap(QStringLiteral("tabItem4")));
    ASSERT_TRUE(tap(QStringLiteral("settingsPermissions")));

    EXPECT_TRUE(test::waitUntil([&] { return settings.calls().size() == 2; }));
    // Both calls, one from the prompt and one from the settings row, pass the single argument
    // "applications".
    EXPECT_EQ(settings.calls(), (QList<QStringList>(2, {QStringLiteral("applications")})));
    EXPECT_FALSE(ToastPresenter::instance().shown());
}

TIVORA_FLOWS_IN_BOTH_THEMES(SettingsProgramFlowTest);

}  // namespace
