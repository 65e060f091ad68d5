/*
 * Tests ResultSurveyCompanion's timed cards on a fake clock. It uses an in-memory preferences map,
 * a recording survey sender, a fixed connectivity checker and recording analytics. schedule(true)
 * while online arms a four-second timer that shows the survey card and writes survey_card_shown.
 * Because later companions share these preferences, that key stops them from showing the card
 * again. Each answer sends a message and logs an event. Yes and a detailed answer also show a
 * thanks card that hides after its own timer. elapse() advances the fake clock, so timers fire
 * without real waiting.
 */
#include "application/result/result_survey_companion.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/result/send_result_survey_service.h"
#include "fakes/fake_clock.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_analytics.h"
#include "support/settle.h"
#include "support/wait_for.h"

#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class MemoryPreferences : public LocalStorageService {
public:
    // An absent key gives nullopt, in line with hasData.
    std::optional<Value> read(const QString& key) const override {
        return values.contains(key) ? std::optional<Value>(values.value(key)) : std::nullopt;
    }
    bool hasData(const QString& key) const override { return values.contains(key); }
    QCoro::Task<> write(QString key, Value value) override {
        values.insert(key, value);
        co_return;
    }
    // Writes the same map as write(), so the tests see both kinds of write alike.
    void writeInMemory(const QString& key, const Value& value) override { values.insert(key, value); }

    QHash<QString, Value> values;
};

// Records each answer; a send completes when the test releases it, or at once.
class RecordingSurveySender : public SendResultSurveyService {
public:
    // Each call appends its message and optional comment in order and completes at once.
    QCoro::Task<> execute(QString message, std::optional<QString> comment) override {
        sent.append({message, comment});
        co_return;
    }
    QList<std::pair<QString, std::optional<QString>>> sent;
};

class ResultSurveyCompanionTest : public ::testing::Test {
protected:
    void elapse(std::chrono::milliseconds duration) { test::advance(*clock, duration); }
    // Joins each event's name with the value of its first parameter, for example
    // "answer_results_survey=Yes". Every event must carry at least one parameter.
    QStringList answers() const {
        QStringList texts;
        for (const auto& event : analytics->events)
            texts << event.name + QLatin1Char('=') + event.parameters->begin()->second.toText();
        return texts;
    }

    test::ScopedFakeClock clock;
    std::shared_ptr<RecordingSurveySender> sender = std::make_shared<RecordingSurveySender>();
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>(true);
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    // Companions built later in a test reuse the sender, preferences and analytics, so the shown
    // key and the recorded answers carry over between them.
    ResultSurveyCompanion survey{sender, connectivity, preferences, analytics};
};

// At 3999 ms nothing shows; one more millisecond shows the card, so the delay is exactly 4000 ms.
// A second companion on the same preferences stays hidden even after 5 s.
TEST_F(ResultSurveyCompanionTest, TheCardComesFourSecondsAfterOpeningOnlineAndOnlyOnce) {
    survey.schedule(true);
    elapse(3999ms);
    EXPECT_FALSE(survey.state().showSurveyCard);
    elapse(1ms);
    EXPECT_TRUE(survey.state().showSurveyCard);
    EXPECT_EQ(preferences->values.value(QStringLiteral("survey_card_shown")), Value(true));

    ResultSurveyCompanion next{sender, connectivity, preferences, analytics};
    next.schedule(true);
    elapse(5s);
    EXPECT_FALSE(next.state().showSurveyCard);
}

// Three cases show nothing: offline, schedule(false), and a close() at 2 s that cancels the timer
// before it fires. None of them writes the shown key. Each later companion gets its own connected
// checker, because the shared one is left offline.
TEST_F(ResultSurveyCompanionTest, OfflineOrNotSurveyedOrClosedEarlyShowsNothingAndWritesNothing) {
    connectivity->connected = false;
    survey.schedule(true);
    elapse(4s);
    EXPECT_FALSE(survey.state().showSurveyCard);

    ResultSurveyCompanion eCommerce{sender, std::make_shared<test::FixedConnectivityChecker>(true), preferences, analytics};
    eCommerce.schedule(false);
    elapse(4s);
    EXPECT_FALSE(eCommerce.state().showSurveyCard);

    ResultSurveyCompanion leftEarly{sender, std::make_shared<test::FixedConnectivityChecker>(true), preferences, analytics};
    leftEarly.schedule(true);
    elapse(2s);
    leftEarly.close();
    elapse(3s);
    EXPECT_FALSE(leftEarly.state().showSurveyCard);
    EXPECT_FALSE(preferences->hasData(QStringLiteral("survey_card_shown")));

    // The survey stays due: the next product result online shows it.
    ResultSurveyCompanion later{sender, std::make_shared<test::FixedConnectivityChecker>(true), preferences, analytics};
    later.schedule(true);
    elapse(4s);
    EXPECT_TRUE(later.state().showSurveyCard);
}

// Yes logs one event and sends "Yes" without a comment. It hides the survey card and shows the
// thanks card, which is the second field, as the check on showThanksCard confirms. The thanks card
// is still up at 3999 ms and gone at 4000 ms.
TEST_F(ResultSurveyCompanionTest, YesSendsItsAnswerAndTheThanksCardGoesAfterFourSeconds) {
    survey.schedule(true);
    elapse(4s);
    test::waitFor(survey.answerYes());
    EXPECT_EQ(answers(), QStringList{"answer_results_survey=Yes"});
    ASSERT_EQ(sender->sent.size(), 1);
    EXPECT_EQ(sender->sent.first().first, QStringLiteral("Yes"));
    EXPECT_FALSE(sender->sent.first().second.has_value());
    EXPECT_EQ(survey.state(), (ProductSurveyState{false, true}));
    elapse(3999ms);
    EXPECT_TRUE(survey.state().showThanksCard);
    elapse(1ms);
    EXPECT_EQ(survey.state(), (ProductSurveyState{false, false}));
}

// Close sends its answer but shows no thanks card.
TEST_F(ResultSurveyCompanionTest, CloseSendsItsAnswerWithoutThanks) {
    survey.schedule(true);
    elapse(4s);
    test::waitFor(survey.answerClose());
    EXPECT_EQ(answers(), QStringList{"answer_results_survey=Close"});
    EXPECT_EQ(sender->sent.size(), 1);
    EXPECT_EQ(sender->sent.first().first, QStringLiteral("Close"));
    EXPECT_EQ(survey.state(), (ProductSurveyState{false, false}));
}

// answerNo() and submitDetails() are not awaited, so waitUntil polls until both sends and both
// events have arrived. Detail index 1 maps to "wrong information" and is sent with the user's
// comment. Indexes 0 and 2 map to the texts checked at the end.
TEST_F(ResultSurveyCompanionTest, NoThenADetailedAnswerSendsBothAndThanks) {
    survey.schedule(true);
    elapse(4s);
    survey.answerNo();
    survey.submitDetails(1, QStringLiteral("Wrong brand"));
    ASSERT_TRUE(test::waitUntil([&] { return sender->sent.size() == 2 && analytics->events.size() == 2; }));
    EXPECT_EQ(answers(),
              (QStringList{"answer_results_survey=No", "answer_detailed_results_survey=wrong information"}));
    ASSERT_EQ(sender->sent.size(), 2);
    EXPECT_EQ(sender->sent[0].first, QStringLiteral("No"));
    EXPECT_FALSE(sender->sent[0].second.has_value());
    EXPECT_EQ(sender->sent[1].first, QStringLiteral("wrong information"));
    EXPECT_EQ(sender->sent[1].second, QStringLiteral("Wrong brand"));
    EXPECT_EQ(survey.state(), (ProductSurveyState{false, true}));
    EXPECT_EQ(ResultSurveyCompanion::detailAnswer(0), QStringLiteral("can't find information"));
    EXPECT_EQ(ResultSurveyCompanion::detailAnswer(2), QStringLiteral("other"));
}

// The first thanks card shows at 0 s and is hidden at 2 s, and the second shows at 2 s. At 4 s the
// first timer would have fired, yet the card stays. It hides at 6 s, four seconds after the second
// show.
TEST_F(ResultSurveyCompanionTest, ClosingACardCancelsItsTimerSoAnOldTimerNeverHidesANewCard) {
    survey.showThanksCard();
    elapse(2s);
    survey.hideThanksCard();
    survey.showThanksCard();
    elapse(2s);
    EXPECT_TRUE(survey.state().showThanksCard);
    elapse(2s);
    EXPECT_FALSE(survey.state().showThanksCard);
}

}  // namespace
