#pragma once

#include "ui/shell/route_node.h"

#include <QString>

#include <optional>

// A route reached by a location, with its own full location.
struct MatchedRoute {
    const RouteNode* node;
    QString location;
    bool inShell;
};

// The routes from the top to the page a location names, or none when no route matches it.
// The query and a trailing "/" are ignored.
std::optional<std::vector<MatchedRoute>> matchLocation(const std::vector<RouteNode>& tree, const QString& location);
