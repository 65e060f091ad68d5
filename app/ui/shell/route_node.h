#pragma once

#include <QString>

#include <vector>

// One route of the tree. A child's path is joined to its parent's location with one "/";
// the shell route has no path of its own and holds the tab roots.
struct RouteNode {
    QString path;
    QString screen;
    // Cross-fades in and out, as the tab roots do.
    bool fade = false;
    // Where to go instead when the route's parameter object is missing; empty when none is needed.
    QString redirectWithoutExtra;
    bool isShell = false;
    std::vector<RouteNode> children;
};
