/*
 * The rating modal's states form a variant of empty tags plus one that carries a retry count. Each
 * state has defaulted equality, so two states are equal when they hold the same alternative and,
 * for the offline state, the same retry count.
 */
#pragma once

#include <QDebug>

#include <variant>

struct RatingModalAvailable {
    bool operator==(const RatingModalAvailable&) const = default;
};
struct RatingModalIsSending {
    bool operator==(const RatingModalIsSending&) const = default;
};
struct RatingModalIsSendingSuccess {
    bool operator==(const RatingModalIsSendingSuccess&) const = default;
};
struct RatingModalIsSendingFailed {
    bool operator==(const RatingModalIsSendingFailed&) const = default;
};
struct RatingModalNoInternetConnection {
    /* The retryCount of the send that found no connection. */
    int retryCount = 0;
    bool operator==(const RatingModalNoInternetConnection&) const = default;
};

using RatingModalState = std::variant<RatingModalAvailable, RatingModalIsSending, RatingModalIsSendingSuccess,
                                      RatingModalIsSendingFailed, RatingModalNoInternetConnection>;

QDebug operator<<(QDebug debug, const RatingModalState& state);
