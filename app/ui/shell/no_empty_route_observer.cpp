#include "ui/shell/no_empty_route_observer.h"

#include "ui/shell/app_router.h"

#include <QPointer>
#include <QTimer>

void NoEmptyRouteObserver::didPush(AppRouter&, const QString& location) {
    routes_.append(location);
}

void NoEmptyRouteObserver::didPop(AppRouter& router, const QString& location) {
    drop(router, location);
}

// A replaced stack announces its new pages before it removes the old ones, so the removed page
// is found by its location, not taken as the last one seen.
void NoEmptyRouteObserver::didRemove(AppRouter& router, const QString& location) {
    drop(router, location);
}

void NoEmptyRouteObserver::drop(AppRouter& router, const QString& location) {
    const qsizetype index = routes_.lastIndexOf(location);
    if (index < 0)
        return;
    routes_.removeAt(index);
    if (!routes_.isEmpty())
        return;
    QTimer::singleShot(0, &router, [target = QPointer<AppRouter>(&router)] {
        if (target && target->hasRootNavigator())
            target->go(QStringLiteral("/camera"));
    });
}
