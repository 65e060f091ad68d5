/*
 * Turns each reason into the snake_case text sent as the event's reason, so that text must not
 * change without the analytics that read it.
 */
#include "domain/ads/app_open_ad_not_shown_reason.h"

QString toString(AppOpenAdNotShownReason reason) {
    switch (reason) {
    case AppOpenAdNotShownReason::flagOff:
        return QStringLiteral("flag_off");
    case AppOpenAdNotShownReason::notEligible:
        return QStringLiteral("not_eligible");
    case AppOpenAdNotShownReason::otherAdShowing:
        return QStringLiteral("other_ad_showing");
    case AppOpenAdNotShownReason::shortTimeAway:
        return QStringLiteral("short_time_away");
    case AppOpenAdNotShownReason::tooSoonSinceLastAd:
        return QStringLiteral("too_soon_since_last_ad");
    case AppOpenAdNotShownReason::noAdLoaded:
        return QStringLiteral("no_ad_loaded");
    case AppOpenAdNotShownReason::failedToShow:
        return QStringLiteral("failed_to_show");
    }
    // Only a value cast from outside the enumeration gets here, and it gives an empty reason.
    return {};
}
