#pragma once

#include "platform/review/store_review.h"

// The desktop has no store to review the app in: the prompt is never available, and the app's
// own rating modal serves instead.
class UnavailableStoreReview : public StoreReview {
public:
    QCoro::Task<bool> isAvailable() override { co_return false; }
    QCoro::Task<> requestReview() override { co_return; }
};
