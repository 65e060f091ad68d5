#pragma once

#include "application/rating/rating_modal_event.h"
#include "application/rating/rating_modal_state.h"
#include "application/state/bloc.h"

#include <QString>

#include <memory>

class AnalyticsService;
class ConnectivityCheckerService;
class ErrorLogService;
class LocalStorageService;
class RatingService;
class SendReviewService;
class StoreReview;

// The in-app rating: a score of five pictures, an opinion for the low ones, the send, then the
// store's prompt for a high score or the flag that ends all prompts for a low one.
class RatingModalBloc : public Bloc<RatingModalEvent, RatingModalState> {
    Q_OBJECT

public:
    struct Collaborators {
        std::shared_ptr<ConnectivityCheckerService> connectivity;
        std::shared_ptr<LocalStorageService> storage;
        std::shared_ptr<SendReviewService> sender;
        std::shared_ptr<ErrorLogService> errorLog;
        std::shared_ptr<RatingService> rating;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<StoreReview> storeReview;
    };

    explicit RatingModalBloc(Collaborators collaborators);

    // −1 while nothing is selected.
    int rating() const { return rating_; }
    const QString& opinion() const { return opinion_; }
    void setOpinion(const QString& text);

Q_SIGNALS:
    void ratingChanged();
    void opinionChanged();

protected:
    QCoro::Task<> onEvent(RatingModalEvent event) override;

private:
    void select(int index);
    QCoro::Task<> send(RatingModalSendRating event);
    // False when the review did not reach the backend; the sender has reported why.
    QCoro::Task<bool> sendAndFinish(RatingModalSendRating event);

    Collaborators c_;
    int rating_ = -1;
    QString opinion_;
};
