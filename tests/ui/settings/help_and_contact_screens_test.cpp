/*
 * Drives the help and contact screens through the settings fixture by tapping named QML items,
 * then checks the router location, the analytics events, the links the fixture recorded and any
 * toast or dialog shown. showContact moves the router before it loads the screen, so each contact
 * test starts with the model bound to that location. Some tests set ServiceConfiguration overrides
 * or turn connectivity off before the screen loads, to reach the error paths. The last two tests
 * call ContactScreenCubit directly, to pin down the comment limit and how the mail link is
 * encoded.
 */
#include "application/help/contact_screen_cubit.h"
#include "support/key_clicks.h"
#include "ui/help/contact_screen_model.h"
#include "ui/help/help_screen_model.h"
#include "ui/settings/settings_screens_fixture.h"
#include "ui/widgets/toast_presenter.h"

#include <QUrlQuery>

namespace {

class HelpAndContactScreensTest : public test::SettingsScreensFixture {
protected:
    // The default location is the settings route, while the help test reaches contact one level
    // deeper. A failed load is only recorded with EXPECT_TRUE, so the test goes on with whatever
    // model<ContactScreenModel>() returns.
    ContactScreenModel* showContact(const QString& location = QStringLiteral("/settings/contact")) {
        router().go(location);
        EXPECT_TRUE(show(QStringLiteral("help/ContactScreen"), location));
        return model<ContactScreenModel>();
    }
};

TEST_F(HelpAndContactScreensTest, AQuestionLogsWhenItOpensAndWhenItCloses) {
    router().go(QStringLiteral("/settings/help"));
    ASSERT_TRUE(show(QStringLiteral("help/HelpScreen"), QStringLiteral("/settings/help")));
    // Both taps on the same item log the same event with the same parameters, so opening and
    // closing give two identical entries.
    tap(QStringLiteral("helpItem_0"));
    EXPECT_TRUE(shown(QStringLiteral("helpItem_0Answer")));
    saveScreenshots(QStringLiteral("help"));
    tap(QStringLiteral("helpItem_0"));
    EXPECT_FALSE(shown(QStringLiteral("helpItem_0Answer")));

    // question_number is one-based: the item named helpItem_0 logs 1.
    const ValueMap first{{QStringLiteral("question_number"), 1}, {QStringLiteral("question_text"), "howScan"}};
    EXPECT_EQ(eventNames(), QStringList(2, QStringLiteral("tap_help_question")));
    EXPECT_EQ(analytics->events[0].parameters, first);
    EXPECT_EQ(analytics->events[1].parameters, first);
    EXPECT_EQ(model<HelpScreenModel>()->questions().size(), 12);
    // The last of the twelve answers, index 11, must name the feedback section. The ampersand is
    // accepted either as an HTML entity or plain.
    EXPECT_TRUE(model<HelpScreenModel>()->answer(11, Qt::black).contains(QStringLiteral("Feedback &amp; Support")) ||
                model<HelpScreenModel>()->answer(11, Qt::black).contains(QStringLiteral("Feedback & Support")));

    // Contact reached from help pushes a route nested under the help route, and the event names
    // the help guide as its source.
    tap(QStringLiteral("helpContact"));
    EXPECT_EQ(router().location(), QStringLiteral("/settings/help/contact"));
    EXPECT_EQ(lastParameters(QStringLiteral("tap_contact_button")),
              ValueMap({{QStringLiteral("screen_tap_contact"), "Help guide"}}));
}

TEST_F(HelpAndContactScreensTest, TheMailCarriesTheCommentKeptAfterLeavingOtherAndTheInstallation) {
    ContactScreenModel* contact = showContact();
    // Continue stays off until a reason is chosen.
    EXPECT_FALSE(item(QStringLiteral("contactContinue"))->isEnabled());
    // The reasons' radio buttons stand in one column whatever the length of their labels.
    QList<qreal> buttonLefts;
    for (int reason = 0; reason < contact->reasons().size(); ++reason) {
        const QQuickItem* button = item(QStringLiteral("contactReason_%1").arg(reason))
                                       ->findChild<QQuickItem*>(QStringLiteral("radioButtonRowButton"));
        ASSERT_NE(button, nullptr);
        buttonLefts << button->mapToScene({}).x();
    }
    // All buttons share one x only if the count of the first x equals the list size.
    EXPECT_EQ(buttonLefts.count(buttonLefts.first()), buttonLefts.size());
    // Reason 3 shows the comment field. Choosing reason 2 afterwards hides the field, yet the mail
    // body below still carries the comment that was set while reason 3 was chosen.
    tap(QStringLiteral("contactReason_3"));
    ASSERT_TRUE(shown(QStringLiteral("contactComment")));
    contact->setComment(QStringLiteral("two words"));
    saveScreenshots(QStringLiteral("contact"));
    tap(QStringLiteral("contactReason_2"));
    EXPECT_FALSE(shown(QStringLiteral("contactComment")));
    tap(QStringLiteral("contactContinue"));

    ASSERT_EQ(links->opened.size(), 1);
    const QString link = links->opened[0].toString(QUrl::FullyEncoded);
    // FullyEncoded writes the space in the body as %20, and the body is expected as the last query
    // item.
    EXPECT_TRUE(link.startsWith(QStringLiteral("mailto:help@tivora.example?subject="))) << link.toStdString();
    EXPECT_TRUE(link.endsWith(QStringLiteral("&body=two%20words"))) << link.toStdString();
    // QUrlQuery decodes the subject, which holds the label of reason 2 and the installation id
    // from the fixture.
    const QString subject = QUrlQuery(links->opened[0]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
    EXPECT_EQ(subject, QStringLiteral("Support for Tivora (iOS) - Advertise - UserID: install-42"));
    // Once the mail opens, the router leaves the contact route for /settings.
    EXPECT_EQ(router().location(), QStringLiteral("/settings"));
}

// Enter in the comment does what "Continue" does: the comment shows only once a reason, which
// turns "Continue" on, is chosen.
TEST_F(HelpAndContactScreensTest, EnterInTheCommentContinuesToTheMail) {
    showContact();
    tap(QStringLiteral("contactReason_3"));
    harness.click(item(QStringLiteral("contactComment")));
    // The comment is typed through the window this time, so it reaches the model from the field
    // rather than through setComment.
    test::keyClicks(harness.window(), "two words");
    QTest::keyClick(harness.window(), Qt::Key_Return);
    ASSERT_EQ(links->opened.size(), 1);
    EXPECT_TRUE(links->opened[0].toString(QUrl::FullyEncoded).endsWith(QStringLiteral("&body=two%20words")));
    EXPECT_EQ(router().location(), QStringLiteral("/settings"));
}

TEST_F(HelpAndContactScreensTest, OfflineTheScreenStaysWithItsReasonAndComment) {
    // With connectivity off, Continue opens nothing and leaves the chosen index 3, the comment and
    // the route as they were; it shows the message dialog instead.
    connectivity->connected = false;
    ContactScreenModel* contact = showContact();
    tap(QStringLiteral("contactReason_3"));
    contact->setComment(QStringLiteral("still here"));
    tap(QStringLiteral("contactContinue"));
    EXPECT_TRUE(links->opened.isEmpty());
    EXPECT_EQ(router().location(), QStringLiteral("/settings/contact"));
    EXPECT_EQ(contact->selectedIndex(), 3);
    EXPECT_EQ(contact->comment(), QStringLiteral("still here"));
    auto* dialog = harness.find<QObject>(QStringLiteral("messageDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->property("visible").toBool());
}

// An address that is not configured is no failed launch: no dialog about the connection or the
// code, a short error instead, and the contact screen keeps what was chosen.
TEST_F(HelpAndContactScreensTest, WithoutAConfiguredAddressNothingBlamesTheConnection) {
    // Emptying both the website and support addresses makes terms, privacy and contact all end in
    // the same error toast.
    ServiceConfiguration::instance().setOverride(QStringLiteral("website_url"), QString());
    ServiceConfiguration::instance().setOverride(QStringLiteral("support_email"), QString());
    // The dialog is looked up again at each call because it may not exist; a missing dialog counts
    // as not shown.
    const auto dialog = [this] { return harness.find<QObject>(QStringLiteral("messageDialog")); };
    const auto expectOnlyTheError = [&](const char* step) {
        EXPECT_TRUE(links->opened.isEmpty()) << step;
        EXPECT_FALSE(dialog() && dialog()->property("visible").toBool()) << step;
        EXPECT_TRUE(ToastPresenter::instance().shown() && ToastPresenter::instance().error()) << step;
        EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Something wrong happened")) << step;
        // Dismissing the toast means the next step's check sees only its own toast.
        ToastPresenter::instance().dismiss();
    };

    ASSERT_TRUE(show(QStringLiteral("settings/SettingsScreen"), QStringLiteral("/settings")));
    QQuickItem* scroll = item(QStringLiteral("settingsScroll"));
    // contentY = contentHeight - height scrolls to the bottom, so the terms and privacy rows in
    // the footer are on screen to be tapped.
    scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
    test::settle();
    tap(QStringLiteral("settingsTerms"));
    expectOnlyTheError("terms");
    tap(QStringLiteral("settingsPrivacy"));
    expectOnlyTheError("privacy");

    ContactScreenModel* contact = showContact();
    tap(QStringLiteral("contactReason_3"));
    contact->setComment(QStringLiteral("kept"));
    tap(QStringLiteral("contactContinue"));
    // The terms and privacy toasts are checked straight after their taps, while the contact toast
    // is waited for first.
    ASSERT_TRUE(test::waitUntil([] { return ToastPresenter::instance().shown(); }));
    expectOnlyTheError("contact");
    EXPECT_EQ(router().location(), QStringLiteral("/settings/contact"));
    EXPECT_EQ(contact->comment(), QStringLiteral("kept"));
}

TEST_F(HelpAndContactScreensTest, TheCommentHoldsAtMostTwoHundredGraphemeClusters) {
    ContactScreenCubit cubit(std::make_shared<test::FixedInstallationId>());
    // One grapheme cluster made of three emoji joined by U+200D. It takes 8 UTF-16 units, so 201
    // copies are 1608 units, and cutting by units would not land on 200 clusters.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // setComment returns the text it keeps: the 201st cluster is dropped.
    EXPECT_EQ(cubit.setComment(family.repeated(201)), family.repeated(200));
    // "e" plus a combining acute is one cluster of two units, so 200 of them (400 units) are kept
    // whole. The limit counts clusters, not units.
    EXPECT_EQ(cubit.setComment(QStringLiteral("e\u0301").repeated(200)), QStringLiteral("e\u0301").repeated(200));
    EXPECT_EQ(cubit.setComment(QString()), QString());
}

TEST_F(HelpAndContactScreensTest, ATranslatedAmpersandStaysInsideTheSubject) {
    ContactScreenCubit cubit(std::make_shared<test::FixedInstallationId>());
    cubit.setComment(QStringLiteral("a&b=c"));
    // Both the subject and the body hold '&'. QUrlQuery splits items at '&', so each value must
    // come back whole: the body exactly, and the subject still containing "Q&A".
    const QUrl link = cubit.supportEmailLink(QStringLiteral("Q&A"));
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("a&b=c"));
    EXPECT_TRUE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded).contains(QStringLiteral("Q&A")));
}

}  // namespace
