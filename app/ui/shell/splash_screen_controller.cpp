#include "ui/shell/splash_screen_controller.h"

#include "application/notifications/remote_notification_service.h"
#include "application/settings/theme_cubit.h"
#include "application/shell/core_startup_service.h"
#include "application/shell/main_screen_cubit.h"
#include "application/shell/startup_router_service.h"
#include "application/shell/startup_service.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/ads/app_open_ad_functionalities.h"
#include "domain/analytics/error_log_service.h"
#include "domain/preferences/local_storage_service.h"
#include "ui/shell/app_router.h"
#include "ui/theme/app_theme.h"

#include <QPointer>
#include <QTimer>

namespace {

int splashAnimationDuration = 1600;

const FirstRoute fallbackRoute{QStringLiteral("/camera"), {}};

// Runs one step of the start-up; its failure is logged and ends only that step.
template <class Step>
QCoro::Task<> guarded(Step step) {
    std::exception_ptr failure;
    try {
        co_await step();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await ServiceLocator::instance().get<ErrorLogService>()->logError(failure, StackTrace::current());
}

void restoreTheme() {
    const auto storage = ServiceLocator::instance().get<LocalStorageService>();
    ServiceLocator::instance().get<ThemeCubit>()->setValue(AppTheme::storedThemeMode(*storage));
}

}  // namespace

SplashScreenController::SplashScreenController(QObject* parent) : SplashScreenController(AppRouter::instance(), parent) {}

SplashScreenController::SplashScreenController(AppRouter& router, QObject* parent)
    : QObject(parent), router_(router) {}

void SplashScreenController::setAnimationDuration(int milliseconds) {
    splashAnimationDuration = milliseconds;
}

int SplashScreenController::animationDuration() const {
    return splashAnimationDuration;
}

void SplashScreenController::start() {
    auto& locator = ServiceLocator::instance();
    startDetached(locator.get<AnalyticsService>()->logEvent(QStringLiteral("view_screen_splash")));
    startDetached(initializeApp());
}

void SplashScreenController::animationStopped() {
    QTimer::singleShot(0, this, [this] {
        animationDone_ = true;
        completeIfDone();
    });
}

QCoro::Task<> SplashScreenController::initializeApp() {
    QPointer<SplashScreenController> self(this);
    auto& locator = ServiceLocator::instance();
    // Each step is guarded on its own, so that one failing leaves the rest of the start-up and the
    // way out of the splash intact.
    std::optional<FirstRoute> route;
    co_await guarded([&]() -> QCoro::Task<> {
        co_await locator.get<CoreStartupService>()->execute();
        co_await locator.get<StartupService>()->execute();
    });
    co_await guarded([&]() -> QCoro::Task<> {
        startDetached(locator.get<AppOpenAdFunctionalities>()->loadOpenAd());
        restoreTheme();
        co_return;
    });
    co_await guarded([&]() -> QCoro::Task<> { route = co_await locator.get<StartupRouterService>()->execute(); });
    if (!self)
        co_return;
    work_ = route;
    workDone_ = true;
    completeIfDone();
}

void SplashScreenController::completeIfDone() {
    if (!workDone_ || !animationDone_ || completed_)
        return;
    completed_ = true;
    auto& locator = ServiceLocator::instance();
    auto mainScreen = locator.get<MainScreenCubit>();
    AppRouter* router = &router_;
    locator.get<IRemoteNotificationService>()->registerPushRedirectionListener(
        [mainScreen, router](TabScreen tab, const QVariant& extra) {
            mainScreen->setScreen(tab);
            if (router->hasRootNavigator())
                router->go(tabScreenPath(tab), extra);
        });
    const FirstRoute route = work_.value_or(fallbackRoute);
    router_.go(route.route, route.extra);
    Q_EMIT finished();
}
