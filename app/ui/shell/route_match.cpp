/*
 * Turns a location into the chain of routes it names. matchLocation cuts the location into
 * segments, and matchFrom walks the tree depth first: it tries nodes in tree order and backs out
 * of any branch that cannot use up every segment.
 */
#include "ui/shell/route_match.h"

#include <QStringList>

namespace {

bool matchFrom(const std::vector<RouteNode>& nodes, const QStringList& segments, qsizetype next, const QString& prefix,
               bool inShell, std::vector<MatchedRoute>& matched) {
    if (next == segments.size())
        return true;
    for (const RouteNode& node : nodes) {
        // Shell nodes consume no segment. Their children are tried at the same position and are
        // marked inShell.
        if (node.isShell) {
            if (matchFrom(node.children, segments, next, prefix, true, matched))
                return true;
            continue;
        }
        // The path is compared without its leading "/", so "/camera" matches the segment "camera".
        // The first sibling that leads to a full match wins.
        if (node.path.mid(1) != segments[next])
            continue;
        const QString location = prefix + node.path;
        // Entries point into the tree itself, so the tree must outlive the returned chain.
        matched.push_back({&node, location, inShell});
        if (matchFrom(node.children, segments, next + 1, location, inShell, matched))
            return true;
        matched.pop_back();
    }
    return false;
}

}  // namespace

std::optional<std::vector<MatchedRoute>> matchLocation(const std::vector<RouteNode>& tree, const QString& location) {
    const QString path = location.section(QLatin1Char('?'), 0, 0);
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // For example, "/a/b/?q=1" becomes ["a","b"]. "/" and "//a" keep an empty segment and are
    // rejected.
    QStringList segments = path.mid(1).split(QLatin1Char('/'));
    if (segments.size() > 1 && segments.last().isEmpty())
        segments.removeLast();
    if (segments.contains(QString()))
        return std::nullopt;
    std::vector<MatchedRoute> matched;
    if (!matchFrom(tree, segments, 0, {}, false, matched))
        return std::nullopt;
    return matched;
}
