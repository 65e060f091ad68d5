/*
 * Drives the rating modal from events. Selecting a score updates the rating and may clear the
 * opinion. Sending checks connectivity, submits through the sender, logs analytics, and then
 * either asks the store for a review or stores the submitted-form flag. States move from Available
 * to IsSending and on to IsSendingSuccess or IsSendingFailed, or go straight to
 * NoInternetConnection when offline. BackToForm returns to Available and leaves rating_ and
 * opinion_ as they were.
 */
#include "application/rating/rating_modal_bloc.h"

#include "application/rating/rating_service.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/rating/send_review_service.h"
#include "platform/review/store_review.h"

#include <exception>

namespace {

QString ratingScoreKey() {
    return QStringLiteral("rating_score");
}

QString sendRatingEvent() {
    return QStringLiteral("send_rating");
}

QString formSubmittedKey() {
    return QStringLiteral("REVIEW_FORM_SUBMITTED");
}

}  // namespace

RatingModalBloc::RatingModalBloc(Collaborators collaborators)
    : Bloc(RatingModalAvailable{}), c_(std::move(collaborators)) {}

void RatingModalBloc::setOpinion(const QString& text) {
    if (text == opinion_)
        return;
    opinion_ = text;
    Q_EMIT opinionChanged();
}

QCoro::Task<> RatingModalBloc::onEvent(RatingModalEvent event) {
    if (auto* selection = std::get_if<RatingModalSelectRating>(&event)) {
        select(selection->index);
    } else if (auto* sending = std::get_if<RatingModalSendRating>(&event)) {
        co_await send(std::move(*sending));
    } else if (std::holds_alternative<RatingModalBackToForm>(event)) {
        emit(RatingModalAvailable{});
    }
}

void RatingModalBloc::select(int index) {
    // Indices outside 0–4 are ignored and leave the current rating and opinion untouched.
    if (index < 0 || index > 4)
        return;
    if (rating_ != index) {
        rating_ = index;
        Q_EMIT ratingChanged();
    }
    // Scores 4 and 5 ask for no opinion.
    if (index > 2)
        setOpinion(QString());
}

QCoro::Task<> RatingModalBloc::send(RatingModalSendRating event) {
    // When offline, nothing is sent and the event's retry count is carried into the state.
    const bool online = co_await c_.connectivity->hasConnection();
    if (!online) {
        emit(RatingModalNoInternetConnection{event.retryCount});
        co_return;
    }
    emit(RatingModalIsSending{});
    bool sent = false;
    std::exception_ptr failure;
    // Thrown errors are caught so that the failure state is still emitted; only a thrown error is
    // logged here, and a false return is not.
    try {
        sent = co_await sendAndFinish(std::move(event));
    } catch (...) {
        failure = std::current_exception();
    }
    if (sent) {
        emit(RatingModalIsSendingSuccess{});
        co_return;
    }
    // One failure, one report: a review that did not reach the backend the sender has reported.
    if (failure)
        co_await c_.errorLog->logError(failure, StackTrace::current());
    emit(RatingModalIsSendingFailed{});
}

QCoro::Task<bool> RatingModalBloc::sendAndFinish(RatingModalSendRating event) {
    // rating_ is an index, so index 3 sends score 4; with nothing selected, rating_ is −1 and the
    // score sent is 0.
    const int score = rating_ + 1;
    const bool sent = co_await c_.sender->execute(score, opinion_);
    // A lost review is not reported as sent: no flag, no completion, and the form keeps its values.
    if (!sent)
        co_return false;
    ValueMap parameters{{ratingScoreKey(), score}};
    co_await c_.analytics->logEvent(sendRatingEvent(), std::move(parameters));
    // Scores 4 and 5 go to the store prompt, which also needs RatingService to allow one in this
    // version; scores 1–3 store the flag that RatingService reads to stop all later prompts.
    if (score >= 4) {
        const bool available = co_await c_.storeReview->isAvailable();
        if (available && c_.rating->shouldShowInVersion())
            co_await c_.storeReview->requestReview();
    } else {
        const Value submitted(true);
        co_await c_.storage->write(formSubmittedKey(), submitted);
    }
    // The completion, when set, runs only after a successful send and the follow-up steps.
    if (event.completion)
        co_await event.completion();
    co_return true;
}
