#include "ui/shell/no_empty_route_observer.h"

#include "ui/shell/app_router.h"

#include <QPointer>
#include <QTimer>

void NoEmptyRouteObserver::didPush(AppRouter&, const QString& location) {
    routes_.append(location);
}

void NoEmptyRouteObserver::didPop(AppRouter& router, const QString&) {
    dropLast(router);
}

void NoEmptyRouteObserver::didRemove(AppRouter& router, const QString&) {
    dropLast(router);
}

void NoEmptyRouteObserver::didReplace(AppRouter&, const QString&, const QString& newLocation) {
    if (!routes_.isEmpty())
        routes_.removeLast();
    routes_.append(newLocation);
}

void NoEmptyRouteObserver::dropLast(AppRouter& router) {
    if (routes_.isEmpty())
        return;
    routes_.removeLast();
    if (!routes_.isEmpty())
        return;
    QTimer::singleShot(0, &router, [target = QPointer<AppRouter>(&router)] {
        if (target && target->hasRootNavigator())
            target->go(QStringLiteral("/camera"));
    });
}
