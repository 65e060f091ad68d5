#pragma once

#include "domain/rating/rating_moment.h"

#include <QCoro/QCoroTask>

#include <functional>

// Shows the app's own rating modal as a dialog.
class RatingModalPresenter {
public:
    using Completion = std::function<QCoro::Task<>()>;

    virtual ~RatingModalPresenter() = default;

    // Completes when the dialog closes; the modal calls `onCompleted` when it has finished.
    virtual QCoro::Task<> show(RatingMoment moment, Completion onCompleted) = 0;
};
