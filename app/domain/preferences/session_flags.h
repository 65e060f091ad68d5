#pragma once

#include <QString>

#include <array>

// Flags that hold for one application session; each is stored under its own key.
enum class SessionFlags { promptReviews };

inline constexpr std::array allSessionFlags{SessionFlags::promptReviews};

inline QString sessionFlagKey(SessionFlags flag) {
    switch (flag) {
    case SessionFlags::promptReviews:
        return QStringLiteral("PROMPT_REVIEWS_SESSION_FLAG");
    }
    return {};
}
