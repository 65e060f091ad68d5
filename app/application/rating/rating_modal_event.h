#pragma once

#include "domain/rating/rating_modal_presenter.h"
#include "domain/rating/rating_moment.h"

#include <variant>

// The modal's state holder was created; it changes nothing.
struct RatingModalShown {};

// A picture was tapped: index 0–4 stands for the scores 1–5.
struct RatingModalSelectRating {
    int index;
};

struct RatingModalSendRating {
    RatingModalPresenter::Completion completion;
    RatingMoment moment = RatingMoment::requested_by_user;
    // 0 on the first send, one more on each retry.
    int retryCount = 0;
};

// The error dialog was closed: the form comes back with the score and the text, for a retry.
struct RatingModalBackToForm {};

using RatingModalEvent =
    std::variant<RatingModalShown, RatingModalSelectRating, RatingModalSendRating, RatingModalBackToForm>;
