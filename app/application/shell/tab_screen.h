#pragma once

#include <QList>
#include <QString>

#include <array>

// The tabs of the main screen, in bar order.
enum class TabScreen { camera, history, lottery, createCodes, settings };

inline constexpr std::array allTabScreens{TabScreen::camera, TabScreen::history, TabScreen::lottery,
                                          TabScreen::createCodes, TabScreen::settings};

// The location of the tab's root page.
QString tabScreenPath(TabScreen tab);
// The message key of the tab's label.
QString tabScreenLabelKey(TabScreen tab);
QString tabScreenIcon(TabScreen tab);
// The tabs the bar shows: all, or all but the lottery when its tab is switched off.
QList<TabScreen> visibleTabScreens(bool lotteryTabShown);
// The tab's position in the bar.
int tabScreenIndex(TabScreen tab, bool lotteryTabShown);
