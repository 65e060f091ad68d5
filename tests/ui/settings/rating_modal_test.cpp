/*
 * Drives the in-app rating modal in QML through QmlRatingModalPresenter. The fixture registers a
 * RatingModalBloc factory built from the fixture's collaborators and a ScriptedSender, loads a
 * host page, then starts presenter.show detached with a callback that counts completions, and
 * waits for the form. Tests pick a picture, type an opinion and submit or cancel. They then check
 * what the sender got, the stored submitted flag and how often the callback ran.
 */
#include "application/rating/rating_modal_bloc.h"
#include "core/async/start_detached.h"
#include "domain/rating/send_review_service.h"
#include "support/key_clicks.h"
#include "ui/rating/qml_rating_modal_presenter.h"
#include "ui/settings/settings_screens_fixture.h"

namespace {

// Answers whether the review reached the backend as the test sets it.
class ScriptedSender : public SendReviewService {
public:
    // Each call is recorded before it answers, so a retry shows as a second entry; the answer is
    // whatever reaches holds at the time of the call.
    QCoro::Task<bool> execute(int score, QString message) override {
        sent << std::pair{score, message};
        co_return reaches;
    }
    bool reaches = true;
    QList<std::pair<int, QString>> sent;
};

const QByteArray hostText("import QtQuick\nimport \"qrc:/app/ui/rating\"\n"
                           "Rectangle {\n width: 390; height: 844; color: \"#FFFFFF\"\n RatingModalHost {}\n}\n");

// A shared_ptr lets the lambda's copy and the fixture see the same counter.
QCoro::Task<> countCompletion(std::shared_ptr<int> completions) {
    ++*completions;
    co_return;
}

class RatingModalTest : public test::SettingsScreensFixture {
protected:
    RatingModalTest() {
        // The factory is registered before show runs, so the bloc is built with these
        // collaborators. RatingService is fetched from the locator each time the factory runs.
        locator.registerFactory<RatingModalBloc>([this] {
            return std::make_shared<RatingModalBloc>(RatingModalBloc::Collaborators{
                connectivity, storage, sender, errorLog, locator.get<RatingService>(), analytics, storeReview});
        });
        EXPECT_TRUE(harness.loadText(hostText))
            << harness.errors().join('\n').toStdString();
        // A copy of the shared_ptr is captured, so the callback does not hold this.
        auto completions = completed;
        // A constructor cannot co_await, so show runs detached; the wait below blocks until the
        // form appears.
        startDetached(presenter.show(RatingMoment::requested_by_user, [completions] { return countCompletion(completions); }));
        EXPECT_TRUE(test::waitUntil([this] { return shown(QStringLiteral("ratingForm")); }));
    }

    QString opinionText() const { return item(QStringLiteral("ratingOpinion"))->property("text").toString(); }

    std::shared_ptr<ScriptedSender> sender = std::make_shared<ScriptedSender>();
    std::shared_ptr<int> completed = std::make_shared<int>(0);
    QmlRatingModalPresenter presenter;
};

TEST_F(RatingModalTest, ALowScoreNeedsAnOpinionAndThenThanks) {
    ASSERT_TRUE(shown(QStringLiteral("ratingForm")));
    EXPECT_FALSE(item(QStringLiteral("ratingSubmit"))->isEnabled());
    // Pictures are zero-based: picture 1 sends score 2. A low score shows the opinion field, and
    // Submit stays off until text is typed.
    tap(QStringLiteral("ratingPicture_1"));
    EXPECT_TRUE(shown(QStringLiteral("ratingOpinion")));
    EXPECT_FALSE(item(QStringLiteral("ratingSubmit"))->isEnabled());
    harness.click(item(QStringLiteral("commonTextFieldInput")));
    harness.typeText(QStringLiteral("Slow"));
    test::settle();
    EXPECT_TRUE(item(QStringLiteral("ratingSubmit"))->isEnabled());
    saveScreenshots(QStringLiteral("rating_form"));

    // A higher picture hides the opinion; going back to picture 1 clears the text and turns Submit
    // off again.
    tap(QStringLiteral("ratingPicture_3"));
    EXPECT_FALSE(shown(QStringLiteral("ratingOpinion")));
    tap(QStringLiteral("ratingPicture_1"));
    EXPECT_EQ(opinionText(), QString());
    EXPECT_FALSE(item(QStringLiteral("ratingSubmit"))->isEnabled());
    harness.click(item(QStringLiteral("commonTextFieldInput")));
    harness.typeText(QStringLiteral("Slow"));
    tap(QStringLiteral("ratingSubmit"));
    EXPECT_TRUE(test::waitUntil([this] { return shown(QStringLiteral("ratingThanks")); }));
    EXPECT_EQ(sender->sent, (QList<std::pair<int, QString>>{{2, QStringLiteral("Slow")}}));
    // The submitted flag is written and the callback runs once, and only after the sender reports
    // success.
    EXPECT_EQ(storage->readBool(QStringLiteral("REVIEW_FORM_SUBMITTED")), true);
    EXPECT_EQ(*completed, 1);
    saveScreenshots(QStringLiteral("rating_thanks"));
    tap(QStringLiteral("ratingThanksClose"));
    EXPECT_FALSE(shown(QStringLiteral("ratingThanks")));
}

TEST_F(RatingModalTest, ALostReviewShowsTheErrorAndKeepsTheFormForARetry) {
    // On failure the flag stays unwritten (nullopt) and the callback does not run. Closing the
    // error returns to the form with the opinion kept, and the retry adds a second send.
    sender->reaches = false;
    tap(QStringLiteral("ratingPicture_0"));
    harness.click(item(QStringLiteral("commonTextFieldInput")));
    harness.typeText(QStringLiteral("Crashes"));
    tap(QStringLiteral("ratingSubmit"));
    EXPECT_TRUE(test::waitUntil([this] { return shown(QStringLiteral("ratingError")); }));
    EXPECT_EQ(storage->readBool(QStringLiteral("REVIEW_FORM_SUBMITTED")), std::nullopt);
    EXPECT_EQ(*completed, 0);
    saveScreenshots(QStringLiteral("rating_error"));

    tap(QStringLiteral("ratingErrorClose"));
    ASSERT_TRUE(shown(QStringLiteral("ratingForm")));
    EXPECT_EQ(opinionText(), QStringLiteral("Crashes"));
    sender->reaches = true;
    tap(QStringLiteral("ratingSubmit"));
    EXPECT_TRUE(test::waitUntil([this] { return shown(QStringLiteral("ratingThanks")); }));
    EXPECT_EQ(sender->sent.size(), 2);
}

// Enter in the opinion does what "Submit" does, and nothing while "Submit" is off.
TEST_F(RatingModalTest, EnterInTheOpinionSubmitsOnlyWhenSubmitIsOn) {
    tap(QStringLiteral("ratingPicture_1"));
    harness.click(item(QStringLiteral("commonTextFieldInput")));
    // Keypad Enter with an empty opinion does nothing. The 200 ms wait gives any wrongly triggered
    // submit time to show before the checks.
    QTest::keyClick(harness.window(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::qWait(200);
    EXPECT_FALSE(item(QStringLiteral("ratingSubmit"))->isEnabled());
    EXPECT_TRUE(shown(QStringLiteral("ratingForm")));
    EXPECT_TRUE(sender->sent.isEmpty());

    test::keyClicks(harness.window(), "Slow");
    // After typing, Return submits with the same score 2 as a tap.
    QTest::keyClick(harness.window(), Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil([this] { return shown(QStringLiteral("ratingThanks")); }));
    EXPECT_EQ(sender->sent, (QList<std::pair<int, QString>>{{2, QStringLiteral("Slow")}}));
    EXPECT_EQ(*completed, 1);
}

TEST_F(RatingModalTest, CancelClosesTheModal) {
    tap(QStringLiteral("ratingCancel"));
    EXPECT_FALSE(shown(QStringLiteral("ratingForm")));
    EXPECT_TRUE(sender->sent.isEmpty());
}

}  // namespace
