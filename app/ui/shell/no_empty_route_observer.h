#pragma once

#include "ui/shell/navigator_observer.h"

#include <QStringList>

// Keeps the app from ending on an empty stack: when the last page it has seen goes, the app
// returns to the scanner after the frame.
class NoEmptyRouteObserver : public NavigatorObserver {
public:
    void didPush(AppRouter& router, const QString& location) override;
    void didPop(AppRouter& router, const QString& location) override;
    void didRemove(AppRouter& router, const QString& location) override;

    const QStringList& routes() const { return routes_; }

private:
    void drop(AppRouter& router, const QString& location);

    QStringList routes_;
};
