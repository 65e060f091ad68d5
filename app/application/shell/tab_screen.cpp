/*
 * Maps each tab to its route, label key and icon through one switch. It also works out which tabs
 * the bar shows and their positions when the lottery tab is hidden.
 */
#include "application/shell/tab_screen.h"

namespace {

struct TabDescription {
    const char* path;
    const char* labelKey;
    const char* icon;
};

TabDescription describe(TabScreen tab) {
    switch (tab) {
    case TabScreen::camera:
        return {"/camera", "scanner", "tab_camera"};
    case TabScreen::history:
        return {"/history", "history", "tab_history"};
    case TabScreen::lottery:
        return {"/lottery-camera", "lottery", "tab_lottery"};
    case TabScreen::createCodes:
        return {"/code-creation-menu", "myCodesScreenCreateButton", "tab_create"};
    case TabScreen::settings:
        return {"/settings", "settings", "tab_settings"};
    }
    return {"", "", ""};
}

}  // namespace

QString tabScreenPath(TabScreen tab) {
    return QString::fromLatin1(describe(tab).path);
}

QString tabScreenLabelKey(TabScreen tab) {
    return QString::fromLatin1(describe(tab).labelKey);
}

QString tabScreenIcon(TabScreen tab) {
    return QString::fromLatin1(describe(tab).icon);
}

QList<TabScreen> visibleTabScreens(bool lotteryTabShown) {
    QList<TabScreen> tabs;
    // The bar order comes from allTabScreens, so it matches the enum order that tabScreenIndex
    // relies on.
    for (TabScreen tab : allTabScreens) {
        if (tab != TabScreen::lottery || lotteryTabShown)
            tabs.append(tab);
    }
    return tabs;
}

int tabScreenIndex(TabScreen tab, bool lotteryTabShown) {
    const int index = static_cast<int>(tab);
    // The index follows the enum order, and hiding the lottery moves the tabs after it one place
    // left. For example, createCodes goes from 3 to 2, and settings from 4 to 3.
    return !lotteryTabShown && tab > TabScreen::lottery ? index - 1 : index;
}
