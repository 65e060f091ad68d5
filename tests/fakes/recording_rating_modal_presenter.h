#pragma once

#include "domain/rating/rating_modal_presenter.h"

#include <QList>

// Stands in for the rating modal: it shows nothing and keeps the moment of every request.
class RecordingRatingModalPresenter : public RatingModalPresenter {
public:
    QCoro::Task<> show(RatingMoment moment, Completion) override {
        requests.append(moment);
        co_return;
    }

    QList<RatingMoment> requests;
};
