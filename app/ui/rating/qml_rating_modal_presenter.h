#pragma once

#include "domain/rating/rating_modal_presenter.h"

// Shows the rating modal in the window as a dialog that a tap outside does not close.
class QmlRatingModalPresenter : public RatingModalPresenter {
public:
    QCoro::Task<> show(RatingMoment moment, Completion onCompleted) override;
};
