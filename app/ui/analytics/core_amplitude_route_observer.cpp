/*
 * Sends an Amplitude "view_screen_" event for the screen a push or pop leaves on top. The name is
 * compared with a process-wide last name to skip repeats. A logging failure is logged as a warning
 * and reported to Crashlytics instead of being thrown.
 */
#include "ui/analytics/core_amplitude_route_observer.h"

#include "core/analytics/core_amplitude_analytics.h"
#include "core/async/start_detached.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/errors/error_description.h"
#include "ui/analytics/screen_name.h"
#include "ui/shell/app_router.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcObserver, "tivora.analytics")

std::optional<QString>& lastScreen() {
    // This function-local static is shared by every observer. The factory makes one observer per
    // navigator, so repeats are skipped across navigators.
    static std::optional<QString> name;
    return name;
}

}  // namespace

void CoreAmplitudeRouteObserver::resetLastScreen() {
    lastScreen().reset();
}

void CoreAmplitudeRouteObserver::didPush(AppRouter& router, const QString&) {
    sendScreenView(router);
}

void CoreAmplitudeRouteObserver::didPop(AppRouter& router, const QString&) {
    // A pop that leaves an empty location sends nothing.
    if (!router.location().isEmpty())
        sendScreenView(router);
}

void CoreAmplitudeRouteObserver::sendScreenView(AppRouter& router) {
    if (!router.hasRootNavigator())
        return;
    const QString path = locationPath(router.location());
    // "/scan/product-detail?id=3" gives the path "/scan/product-detail" and the name
    // "product_detail". With no slash, lastIndexOf gives -1 and the whole path is used.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).replace(QLatin1Char('-'), QLatin1Char('_'));
    static const QStringList skipped{QStringLiteral("barcode_input"), QStringLiteral("dma"),
                                     QStringLiteral("licenses"), QStringLiteral("lottery")};
    if (name == lastScreen() || skipped.contains(name))
        return;
    try {
        startDetached(amplitude_.logEvent(QStringLiteral("view_screen_") + name));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        qCWarning(lcObserver) << "CoreAmplitudeRouteObserver:" << describeError(failure);
        startDetached(crashlytics_.logError(failure, StackTrace::current()));
    }
    // The name is recorded even when logging threw, so it is not retried on the next route.
    // Skipped names return early and never change the last name.
    lastScreen() = name;
}
