/*
 * Runs records' main actions from the result screen footer, with the result screen fixture's fakes
 * for wifi, links, messaging, maps, calendar, contacts and permissions. A connection to the
 * process-wide loading overlay records every loader name it shows, so a sequence such as
 * {"generic", ""} proves the loader appeared and then went away. Each test switches a fake to a
 * failing or missing state, runs the action and waits for the resulting dialog, toast, log line or
 * settings request. The last test calls the action runner directly on a view type that has no
 * action.
 */
#include "result_screen_fixture.h"
#include "support/captured_log.h"
#include "ui/flows/drawn_check.h"
#include "ui/codes/view_bidimensional_code.h"
#include "ui/result/code_action_runner.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/screen_dialogs.h"

#include <QSignalSpy>

namespace {

using test::ResultScreenTest;

// A two-dimensional view record whose type has no action.
class NoActionView : public ViewCodeObjectType<NoActionView, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;
};

// Runs a record's main action from the footer of its result screen.
class CodeActionTest : public ResultScreenTest {
protected:
    // Every overlay change appends the current loader name, with an empty name when it hides, so
    // the list keeps the whole history.
    CodeActionTest() {
        watch_ = QObject::connect(&CommonLoadingOverlay::instance(), &CommonLoadingOverlay::changed,
                                  [this] { loaders << CommonLoadingOverlay::instance().loader(); });
    }
    ~CodeActionTest() override {
        // The lambda captures this, so the connection is cut before the fixture goes; the forced
        // hide then records nothing.
        QObject::disconnect(watch_);
        CommonLoadingOverlay::instance().hideForced();
    }

    void runFromFooter(const QString& text, CodeObjectDataSource source = CodeObjectDataSource::scanned) {
        const auto record = scan(text, source);
        ASSERT_TRUE(open({.codeObjectView = view(record, source), .dataSource = source}));
        // Clearing the list after the screen opens keeps only the loader changes caused by the
        // footer action.
        loaders.clear();
        harness.click(item(QStringLiteral("resultFooter")));
        settle();
    }

    // The loader shown while the action starts has gone again.
    bool loaderGone() const { return !loaders.isEmpty() && loaders.last().isEmpty(); }

    QString dialogText() const {
        auto* dialog = harness.find<QObject>(QStringLiteral("reactionDialog"));
        // Empty unless the reaction dialog exists and is open, so a dialog that has closed reads
        // as empty.
        return dialog && dialog->property("opened").toBool() ? dialog->property("text").toString() : QString();
    }

    QStringList loaders;
    QMetaObject::Connection watch_;
};

TEST_F(CodeActionTest, JoiningAWifiNetworkShowsTheLoaderWhileItStarts) {
    // A password accepted by the format check joins once, with the loader shown and then hidden
    // and no dialog.
    runFromFooter(QStringLiteral("WIFI:T:WPA;S:Home;P:longenough;;"));
    ASSERT_TRUE(test::waitUntil([&] { return !wifi->joined.isEmpty() && loaderGone(); }));
    ASSERT_EQ(wifi->joined.size(), 1);
    EXPECT_EQ(wifi->joined.first().ssid, QStringLiteral("Home"));
    EXPECT_EQ(loaders, (QStringList{"generic", ""}));
    EXPECT_EQ(dialogText(), QString());
    saveScreenshots(QStringLiteral("wifi"));
}

TEST_F(CodeActionTest, WifiFailuresShowTheDialogOfTheirErrorCode) {
    // A password rejected by the format check never reaches the fake; the dialog reports the
    // invalid format.
    runFromFooter(QStringLiteral("WIFI:T:WPA;S:Home;P:short;;"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialogText().isEmpty(); }));
    EXPECT_EQ(dialogText(), QStringLiteral("Unable to connect. The password has an invalid format."));
    EXPECT_TRUE(wifi->joined.isEmpty());

    // A refusal from the fake itself is reported by the generic message, and the loader still ends
    // hidden.
    wifi->refusal = QStringLiteral("secrets were required");
    runFromFooter(QStringLiteral("WIFI:T:WPA;S:Office;P:longenough;;"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialogText().isEmpty() && loaderGone(); }));
    EXPECT_EQ(dialogText(), QStringLiteral("Something wrong happened"));
    EXPECT_EQ(loaders.last(), QString());
}

TEST_F(CodeActionTest, ALinkThatCannotBeOpenedShowsItsDialog) {
    // The open is still attempted and recorded before the failure dialog appears.
    links->openFails = true;
    runFromFooter(QStringLiteral("https://example.com/page"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialogText().isEmpty(); }));
    EXPECT_FALSE(links->opened.isEmpty());
    EXPECT_EQ(dialogText(), QStringLiteral("Unable to launch code"));
}

TEST_F(CodeActionTest, AMessengerThatIsNotInstalledShowsAnErrorToast) {
    // A messenger link without its app reports through an error toast, not a dialog.
    runFromFooter(QStringLiteral("whatsapp://send?phone=15551234"));
    ASSERT_TRUE(test::waitUntil(
        [] { return ToastPresenter::instance().message() == QStringLiteral("App not found in your device"); }));
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("App not found in your device"));
    EXPECT_TRUE(ToastPresenter::instance().error());
}

// Nothing on the desktop takes what the action hands over: the screen says the code could not be
// launched, in a dialog that closes with its button by mouse or keys, and the log names what had
// no app.
TEST_F(CodeActionTest, AnActionThatNoAppTakesSaysSo) {
    // Shared by the tel case and the tapped-value case, which adds handing over anything on top.
    const auto noTel = [this] { links->handledSchemes.remove(QStringLiteral("tel")); };
    const struct {
        const char* name;
        const char* text;
        std::function<void()> noApp;
        // Empty: the main action; else the value tapped on the screen.
        const char* tapped;
        const char* dialog;
        const char* closer;
        const char* logged;
    } cases[] = {
        {"an SMS without an SMS app", "SMSTO:+15551234:Hi", [this] { sms->available = false; }, "", "reactionDialog",
         "reactionDialogButton", "no app here opens sms: links"},
        {"an e-mail without a mail app", "mailto:a@b.c?subject=x",
         [this] {
             mail->available = false;
             links->handledSchemes.remove(QStringLiteral("mailto"));
         },
         "", "reactionDialog", "reactionDialogButton", "no app here opens mailto: links"},
        {"a place without a map", "geo:40.5,-3.5", [this] { maps->apps.clear(); }, "", "reactionDialog",
         "reactionDialogButton", "no app here opens geo: or web map links"},
        {"a phone number without a phone app", "tel:+15551234", noTel, "", "reactionDialog", "reactionDialogButton",
         "no app here opens tel: links"},
        {"a text without a browser", "Hello there", [this] { links->handledSchemes.clear(); }, "", "reactionDialog",
         "reactionDialogButton", "no app here opens https: links"},
        {"a phone number's value tapped without a phone app", "tel:+15551234",
         [this, noTel] {
             noTel();
             links->handsOverAnything = true;
         },
         "resultBoxValue0", "messageDialog", "messageDialogClose", "no app here opens tel: links"},
    };
    // The fakes' changes are not undone between cases, so each later case runs with the earlier
    // apps still missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.noApp();
        test::CapturedLog log;
        const QString tapped = QString::fromUtf8(c.tapped);
        // An empty tapped value runs the footer action; otherwise the named value on the opened
        // result screen is tapped.
        if (tapped.isEmpty()) {
            runFromFooter(QString::fromUtf8(c.text));
        } else {
            const auto record = scan(QString::fromUtf8(c.text));
            ASSERT_TRUE(open({.codeObjectView = view(record, CodeObjectDataSource::scanned),
                              .dataSource = CodeObjectDataSource::scanned}));
            tap(tapped);
        }
        auto* dialog = harness.find<QObject>(QString::fromUtf8(c.dialog));
        ASSERT_TRUE(test::waitUntil([&] { return dialog && dialog->property("opened").toBool(); }));
        auto* box = dialog->property("contentItem").value<QQuickItem*>();
        // The phrase may be in either the title or the text, so both are collected and searched.
        const QStringList said{box->findChild<QQuickItem*>(QStringLiteral("dialogTitle"))->property("text").toString(),
                               box->findChild<QQuickItem*>(QStringLiteral("dialogText"))->property("text").toString()};
        EXPECT_TRUE(said.contains(QStringLiteral("Unable to launch code"))) << said.join('|').toStdString();
        EXPECT_FALSE(dialog->property("dismissible").toBool());
        QQuickItem* close = item(QString::fromUtf8(c.closer));
        EXPECT_EQ(close->property("label").toString(), QStringLiteral("Close"));
        // Drawn once the dialog has faded in.
        test::waitUntil([&] { return static_cast<bool>(test::drawnAndUsable(harness.window(), close)); });
        ASSERT_TRUE(test::drawnAndUsable(harness.window(), close));
        // Exactly one log line names the missing handler, and nothing is sent to the error log.
        EXPECT_EQ(log.messages().filter(QString::fromUtf8(c.logged)).size(), 1) << log.messages().join('\n').toStdString();
        EXPECT_TRUE(errorLog->errors.isEmpty());
        harness.click(close);
        ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
        // A second time, closed from the keys, which the dialog puts on its button.
        if (tapped.isEmpty())
            harness.click(item(QStringLiteral("resultFooter")));
        else
            tap(tapped);
        ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool(); }));
        // Return closes the dialog only after the button has taken active focus, so the wait must
        // come before the key press.
        ASSERT_TRUE(test::waitUntil([&] { return close->hasActiveFocus(); }));
        QTest::keyClick(harness.window(), Qt::Key_Return);
        ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
    }
}

TEST_F(CodeActionTest, CalendarAndContactsReactToTheirOutcome) {
    // The event and each contact report success through a toast once the fake has created the
    // entry.
    runFromFooter(QStringLiteral("BEGIN:VEVENT\nSUMMARY:Team\nDTSTART:20260115T140000\nDTEND:20260115T150000\nEND:VEVENT"));
    ASSERT_TRUE(test::waitUntil([&] {
        return !calendar->created.isEmpty() &&
               ToastPresenter::instance().message() == QStringLiteral("Event added to your calendar");
    }));
    EXPECT_EQ(calendar->created.size(), 1);
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Event added to your calendar"));

    runFromFooter(QStringLiteral("MECARD:N:Ann;TEL:123;;"));
    ASSERT_TRUE(test::waitUntil([&] {
        return !contacts->created.isEmpty() &&
               ToastPresenter::instance().message() == QStringLiteral("Contact added to the agenda");
    }));
    EXPECT_EQ(contacts->created.size(), 1);
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Contact added to the agenda"));

    // With permission refused, no contact is written; instead, a single dialog request named
    // "contactsSettings" is made.
    permissions->granted = false;
    QSignalSpy dialogs(&ScreenDialogs::instance(), &ScreenDialogs::requested);
    runFromFooter(QStringLiteral("MECARD:N:Bob;TEL:456;;"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialogs.isEmpty(); }));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.first().first().toString(), QStringLiteral("contactsSettings"));
}

TEST_F(CodeActionTest, AnActionThatFailsIsLoggedAndTheLoaderGoes) {
    CodeActionRunner runner(errorLog);
    // The view asks for a loading spinner even though its type has no action, so the loader must
    // still show and then hide while the failure is logged once.
    const auto noAction = std::make_shared<const NoActionView>(
        ViewCodeObjectHeader{.id = Uuid::generate()}, ViewBidimensionalContent{.launchHasLoadingSpinner = true});
    loaders.clear();
    test::waitFor(runner.run(noAction));
    EXPECT_EQ(loaders, (QStringList{"generic", ""}));
    EXPECT_EQ(errorLog->errors.size(), 1);
}

}  // namespace
