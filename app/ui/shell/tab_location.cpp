/*
 * Reads tab information out of a router location by plain string comparison with each tab's path.
 */
#include "ui/shell/tab_location.h"

std::optional<TabScreen> tabInLocation(const QString& location) {
    for (TabScreen tab : allTabScreens) {
        // This is a substring test, so the order of allTabScreens decides which tab wins when
        // several paths occur.
        if (location.contains(tabScreenPath(tab)))
            return tab;
    }
    return std::nullopt;
}

bool shouldShowBottomNavbar(const QString& location) {
    // Only the last segment counts: "/history/item" is judged as "/item", and a query is not
    // stripped.
    const QString last = QLatin1Char('/') + location.section(QLatin1Char('/'), -1);
    if (last == QLatin1String("/lottery-result-screen"))
        return true;
    for (TabScreen tab : allTabScreens) {
        if (last == tabScreenPath(tab))
            return true;
    }
    return false;
}
