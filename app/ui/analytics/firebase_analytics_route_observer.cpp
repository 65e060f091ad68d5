/*
 * Sends Firebase's screen_view event, with the location's path as both screen name and screen
 * class, on every push and on every pop that uncovers a page. Unlike the Amplitude observer, it
 * has no repeat check and no skipped screens.
 */
#include "ui/analytics/firebase_analytics_route_observer.h"

#include "core/analytics/core_firebase_analytics.h"
#include "core/async/start_detached.h"
#include "ui/analytics/screen_name.h"
#include "ui/shell/app_router.h"

// A push names the pushed location. A pop ignores its argument and reads the router.
void FirebaseAnalyticsRouteObserver::didPush(AppRouter&, const QString& location) {
    sendScreenView(location);
}

void FirebaseAnalyticsRouteObserver::didPop(AppRouter& router, const QString&) {
    // The page uncovered by the pop.
    const QString uncovered = router.location();
    if (!uncovered.isEmpty())
        sendScreenView(uncovered);
}

void FirebaseAnalyticsRouteObserver::sendScreenView(const QString& location) {
    const QString path = locationPath(location);
    startDetached(analytics_.logEvent(
        QStringLiteral("screen_view"),
        ValueMap{{QStringLiteral("screen_name"), path}, {QStringLiteral("screen_class"), path}}));
}
