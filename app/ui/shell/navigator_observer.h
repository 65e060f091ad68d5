#pragma once

#include <QString>

class AppRouter;

// Told of every page added to or taken from a navigator; `location` names the page.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;
    virtual void didPush(AppRouter& router, const QString& location) = 0;
    virtual void didPop(AppRouter& router, const QString& location) = 0;
    virtual void didRemove(AppRouter& router, const QString& location) = 0;
};
