/*
 * Drives the product survey cards through ProductSurveyState and emits changed on each real
 * change. A single timer number, timer_, guards every delayed step: starting or cancelling a timer
 * moves it on, and a delayed callback runs only if its number is still current and close was not
 * called. Answers are logged to analytics without waiting and then sent through the sender. After
 * the send, the survey card hides and the thanks card may show.
 */
#include "application/result/result_survey_companion.h"

#include "core/async/start_detached.h"
#include "core/time/clock.h"
#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/result/send_result_survey_service.h"

#include <QPointer>

ResultSurveyCompanion::ResultSurveyCompanion(std::shared_ptr<SendResultSurveyService> sender,
                                             std::shared_ptr<ConnectivityCheckerService> connectivity,
                                             std::shared_ptr<LocalStorageService> storage,
                                             std::shared_ptr<AnalyticsService> analytics, QObject* parent)
    : QObject(parent),
      sender_(std::move(sender)),
      connectivity_(std::move(connectivity)),
      storage_(std::move(storage)),
      analytics_(std::move(analytics)) {}

ResultSurveyCompanion::~ResultSurveyCompanion() = default;

void ResultSurveyCompanion::schedule(bool surveyedProduct) {
    const auto shown = storage_->read(shownKey);
    // Only a stored boolean true counts as shown; a missing key or a value of another type lets
    // the card be scheduled.
    if (!surveyedProduct || (shown && shown->isBool() && shown->toBool()))
        return;
    startPendingTimer(&ResultSurveyCompanion::showSurveyCardDetached);
}

void ResultSurveyCompanion::close() {
    closed_ = true;
    cancelTimer();
}

QCoro::Task<> ResultSurveyCompanion::showSurveyCard() {
    QPointer<ResultSurveyCompanion> self(this);
    const bool online = co_await connectivity_->hasConnection();
    // self is checked first because closed_ belongs to an object that may have been deleted during
    // the connectivity check. When offline, nothing is written, so the card can still appear on a
    // later result.
    if (!self || closed_ || !online)
        co_return;
    startDetached(storage_->write(shownKey, true));
    setState({true, state_.showThanksCard});
}

void ResultSurveyCompanion::hideSurveyCard() {
    // Because there is only one timer number, this also cancels a pending thanks-card timeout.
    cancelTimer();
    setState({false, state_.showThanksCard});
}

QCoro::Task<> ResultSurveyCompanion::sendSurvey(QString message, bool showThanksCard, std::optional<QString> comment) {
    QPointer<ResultSurveyCompanion> self(this);
    // A failing send propagates before either card changes.
    co_await sender_->execute(std::move(message), std::move(comment));
    if (!self)
        co_return;
    hideSurveyCard();
    if (showThanksCard)
        this->showThanksCard();
}

void ResultSurveyCompanion::showThanksCard() {
    startPendingTimer(&ResultSurveyCompanion::hideThanksCard);
    setState({state_.showSurveyCard, true});
}

void ResultSurveyCompanion::hideThanksCard() {
    cancelTimer();
    setState({state_.showSurveyCard, false});
}

QCoro::Task<> ResultSurveyCompanion::answerYes() {
    logAnswer(QStringLiteral("answer_results_survey"), QStringLiteral("survey_selected_option"), QStringLiteral("Yes"));
    co_await sendSurvey(QStringLiteral("Yes"), true);
}

void ResultSurveyCompanion::answerNo() {
    logAnswer(QStringLiteral("answer_results_survey"), QStringLiteral("survey_selected_option"), QStringLiteral("No"));
    // Returns before the send finishes; no thanks card follows, since the detail sheet comes next.
    startDetached(sendSurvey(QStringLiteral("No"), false));
}

QCoro::Task<> ResultSurveyCompanion::answerClose() {
    logAnswer(QStringLiteral("answer_results_survey"), QStringLiteral("survey_selected_option"),
              QStringLiteral("Close"));
    co_await sendSurvey(QStringLiteral("Close"), false);
}

void ResultSurveyCompanion::submitDetails(int option, QString comment) {
    const QString answer = detailAnswer(option);
    logAnswer(QStringLiteral("answer_detailed_results_survey"), QStringLiteral("detailed_survey_answer"), answer);
    startDetached(sendSurvey(answer, true, std::move(comment)));
}

// Any option other than 0 or 1, negative ones included, gives other.
QString ResultSurveyCompanion::detailAnswer(int option) {
    switch (option) {
    case 0:
        return QStringLiteral("can't find information");
    case 1:
        return QStringLiteral("wrong information");
    default:
        return QStringLiteral("other");
    }
}

void ResultSurveyCompanion::startPendingTimer(void (ResultSurveyCompanion::*onElapsed)()) {
    cancelTimer();
    // timer_ is read after cancelTimer. Example: with timer_ at 4, the new timer runs as 5; a
    // later cancel makes timer_ 6, and the elapsed timer then does nothing.
    startDetached(runTimer(timer_, onElapsed));
}

QCoro::Task<> ResultSurveyCompanion::runTimer(int timer, void (ResultSurveyCompanion::*onElapsed)()) {
    QPointer<ResultSurveyCompanion> self(this);
    co_await Clock::current().delay(cardDelay);
    if (self && !closed_ && timer == timer_)
        (this->*onElapsed)();
}

void ResultSurveyCompanion::showSurveyCardDetached() {
    startDetached(showSurveyCard());
}

void ResultSurveyCompanion::logAnswer(const QString& event, const QString& key, const QString& value) {
    startDetached(analytics_->logEvent(event, ValueMap{{key, value}}));
}

void ResultSurveyCompanion::setState(ProductSurveyState next) {
    // Equal states are dropped, so changed fires only on an actual difference.
    if (next == state_)
        return;
    state_ = next;
    Q_EMIT changed();
}
