#pragma once

#include <QCoro/QCoroTask>

// The system's store review prompt. The store decides itself whether the prompt is shown.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual QCoro::Task<bool> isAvailable() = 0;
    virtual QCoro::Task<> requestReview() = 0;
};
