#pragma once

#include "ui/shell/navigator_observer.h"

class CoreAmplitudeAnalytics;
class CoreCrashlytics;

// Amplitude's screen views: "view_screen_" and the last part of the router's location, hyphens
// made underscores. A name equal to the last one sent (by any observer of the process) or one of
// a few skipped screens sends nothing, and so does everything while no root navigator is shown.
class CoreAmplitudeRouteObserver : public NavigatorObserver {
public:
    CoreAmplitudeRouteObserver(CoreAmplitudeAnalytics& amplitude, CoreCrashlytics& crashlytics)
        : amplitude_(amplitude), crashlytics_(crashlytics) {}

    void didPush(AppRouter& router, const QString& location) override;
    void didPop(AppRouter& router, const QString& location) override;
    void didRemove(AppRouter&, const QString&) override {}

    // Forgets the last name sent (for tests that start over).
    static void resetLastScreen();

private:
    void sendScreenView(AppRouter& router);

    CoreAmplitudeAnalytics& amplitude_;
    CoreCrashlytics& crashlytics_;
};
