#pragma once

#include "ui/shell/navigator_observer.h"

class CoreFirebaseAnalytics;

// Firebase Analytics' screen views: the service's "screen_view" event, named by the path of the
// page that comes on top.
class FirebaseAnalyticsRouteObserver : public NavigatorObserver {
public:
    explicit FirebaseAnalyticsRouteObserver(CoreFirebaseAnalytics& analytics) : analytics_(analytics) {}

    void didPush(AppRouter& router, const QString& location) override;
    void didPop(AppRouter& router, const QString& location) override;
    void didRemove(AppRouter&, const QString&) override {}

private:
    void sendScreenView(const QString& location);

    CoreFirebaseAnalytics& analytics_;
};
