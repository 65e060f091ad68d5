#pragma once

#include <QString>

// Why an app-open ad that was considered is not shown.
enum class AppOpenAdNotShownReason {
    flagOff,
    notEligible,
    otherAdShowing,
    shortTimeAway,
    tooSoonSinceLastAd,
    noAdLoaded,
    failedToShow,
};

// The text sent as the event's "reason".
QString toString(AppOpenAdNotShownReason reason);
