/*
 * Feeds the main screen's tab bar from the tab cubit and the router, and keeps the two in step. A
 * new tab in the cubit's state sends the router to that tab's path, and a location naming another
 * tab sets the cubit to it. A change on either side emits changed for the screen's bindings.
 * Whether the lottery tab is visible comes from the config key lottery_tabbar_access.
 */
#include "ui/shell/main_screen_contents.h"

#include "core/di/service_locator.h"
#include "ui/shell/tab_location.h"

#include <QTimer>

MainScreenContents::MainScreenContents(QObject* parent)
    : MainScreenContents(ServiceLocator::instance().get<MainScreenCubit>(),
                         ServiceLocator::instance().get<AppConfigService>(), AppRouter::instance(), parent) {}

MainScreenContents::MainScreenContents(std::shared_ptr<MainScreenCubit> cubit,
                                       std::shared_ptr<AppConfigService> appConfig, AppRouter& router,
                                       QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)), appConfig_(std::move(appConfig)), router_(router) {
    connect(cubit_.get(), &StateHolder::stateChanged, this, &MainScreenContents::onState);
    connect(&router_, &AppRouter::locationChanged, this, &MainScreenContents::onLocation);
    // Runs once at construction, so the cubit follows a location reached before this object
    // existed.
    onLocation();
}

bool MainScreenContents::lotteryTabShown() const {
    return appConfig_->getBool(QStringLiteral("lottery_tabbar_access"));
}

bool MainScreenContents::bottomBarShown() const {
    // The bar shows only when the location allows it and the cubit's state asks for it.
    return shouldShowBottomNavbar(router_.location()) && cubit_->state().showTabBar;
}

QVariantList MainScreenContents::tabs() const {
    QVariantList tabs;
    for (TabScreen tab : visibleTabScreens(lotteryTabShown())) {
        tabs.append(QVariantMap{{QStringLiteral("tab"), static_cast<int>(tab)},
                                {QStringLiteral("labelKey"), tabScreenLabelKey(tab)},
                                {QStringLiteral("icon"), tabScreenIcon(tab)}});
    }
    return tabs;
}

int MainScreenContents::selectedPosition() const {
    return tabScreenIndex(cubit_->state().currentScreen, lotteryTabShown());
}

void MainScreenContents::select(int tab) {
    // Any value naming an entry of allTabScreens is accepted, even a tab not currently visible;
    // other values are ignored.
    if (tab >= 0 && tab < static_cast<int>(allTabScreens.size()))
        cubit_->setScreen(static_cast<TabScreen>(tab));
}

void MainScreenContents::onState() {
    const QString path = tabScreenPath(cubit_->state().currentScreen);
    // A state for the tab already shown leaves the pages opened in it in place.
    if (!router_.location().contains(path))
        router_.go(path);
    Q_EMIT changed();
}

void MainScreenContents::onLocation() {
    const std::optional<TabScreen> shown = tabInLocation(router_.location());
    if (shown && *shown != cubit_->state().currentScreen) {
        // The cubit is set on the next event-loop turn, not inside locationChanged. Its
        // stateChanged then runs onState, which leaves the router alone because the location
        // already contains the tab's path.
        QTimer::singleShot(0, this, [this, tab = *shown] { cubit_->setScreen(tab); });
    }
    Q_EMIT changed();
}
