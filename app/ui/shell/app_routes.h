#pragma once

#include "ui/shell/route_node.h"

// The whole route tree, top-level routes in order.
const std::vector<RouteNode>& appRouteTree();

inline const QString initialLocation = QStringLiteral("/splash");
