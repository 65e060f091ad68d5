#include "ui/shell/splash_screen_controller.h"

#include "application/notifications/remote_notification_service.h"
#include "application/settings/theme_cubit.h"
#include "application/shell/core_startup_service.h"
#include "application/shell/main_screen_cubit.h"
#include "application/shell/startup_router_service.h"
#include "application/shell/startup_service.h"
#include "application/shell/startup_step_timeout_exception.h"
#include "core/async/completer.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/time/clock.h"
#include "domain/ads/app_open_ad_functionalities.h"
#include "domain/analytics/error_log_service.h"
#include "domain/preferences/local_storage_service.h"
#include "ui/shell/app_router.h"
#include "infrastructure/version/update_version_service.h"
#include "ui/settings/new_version_app_dialog.h"
#include "ui/theme/app_theme.h"

#include <QCoro/QCoroSignal>
#include <QMetaMethod>

#include <QPointer>
#include <QTimer>

namespace {

int splashAnimationDuration = 1600;

const FirstRoute fallbackRoute{QStringLiteral("/camera"), {}};

// How long one step of the start-up may take before the app goes on without it.
constexpr std::chrono::seconds stepTimeLimit(10);

QCoro::Task<> logError(std::exception_ptr failure) {
    co_await ServiceLocator::instance().get<ErrorLogService>()->logError(std::move(failure), StackTrace::current());
}

// A step that fails after its time limit has let the start-up go on is logged as it ends.
QCoro::Task<> settle(QCoro::Task<> work, std::shared_ptr<Completer> outcome) {
    std::exception_ptr failure;
    try {
        co_await std::move(work);
    } catch (...) {
        failure = std::current_exception();
    }
    if (outcome->isCompleted()) {
        if (failure)
            co_await logError(failure);
    } else if (failure) {
        outcome->fail(failure);
    } else {
        outcome->complete();
    }
}

QCoro::Task<> failAfterTimeLimit(std::shared_ptr<Completer> outcome) {
    co_await Clock::current().delay(stepTimeLimit);
    outcome->fail(std::make_exception_ptr(
        StartupStepTimeoutException(QStringLiteral("a start-up step did not complete within its time limit"))));
}

// Runs one step of the start-up; its failure, or its not completing in time, is logged and ends
// only that step. A step past its time limit goes on by itself, unawaited.
QCoro::Task<> guarded(QCoro::Task<> step) {
    auto outcome = std::make_shared<Completer>();
    startDetached(settle(std::move(step), outcome));
    if (!outcome->isCompleted())
        startDetached(failAfterTimeLimit(outcome));
    std::exception_ptr failure;
    try {
        co_await Completer::future(outcome);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_await logError(failure);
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
    // Each step is guarded on its own, so that one failing or hanging leaves the rest of the
    // start-up and the way out of the splash intact. Each is a coroutine that keeps what it uses:
    // a step past its time limit may still be running after this one has gone on.
    auto route = std::make_shared<std::optional<FirstRoute>>();
    // The per-launch bookkeeping has a step of its own: an outside service that is slow to start
    // must not keep this launch from being counted before the first route is chosen.
    co_await guarded([](ServiceLocator& services) -> QCoro::Task<> {
        const auto coreStartup = services.get<CoreStartupService>();
        co_await coreStartup->execute();
    }(locator));
    co_await guarded([](ServiceLocator& services) -> QCoro::Task<> {
        const auto startup = services.get<StartupService>();
        co_await startup->execute();
    }(locator));
    co_await guarded([](ServiceLocator& services) -> QCoro::Task<> {
        startDetached(services.get<AppOpenAdFunctionalities>()->loadOpenAd());
        restoreTheme();
        co_return;
    }(locator));
    // The store lookup has the time limit of every step; the dialog it may lead to waits for the
    // user, the mandatory one for ever.
    auto updateDue = std::make_shared<std::optional<bool>>();
    co_await guarded([](ServiceLocator& services, std::shared_ptr<std::optional<bool>> mandatory) -> QCoro::Task<> {
        const auto updates = services.get<UpdateVersionService>();
        const bool show = co_await updates->shouldShowUpdateDialog();
        if (show)
            *mandatory = updates->isMandatory();
    }(locator, updateDue));
    if (!self)
        co_return;
    if (*updateDue) {
        startDetached(locator.get<AnalyticsService>()->logEvent(QStringLiteral("view_dialog_new_version")));
        co_await showUpdateModal(**updateDue);
        if (!self)
            co_return;
    }
    co_await guarded([](ServiceLocator& services, std::shared_ptr<std::optional<FirstRoute>> chosen) -> QCoro::Task<> {
        *chosen = co_await services.get<StartupRouterService>()->execute();
    }(locator, route));
    if (!self)
        co_return;
    work_ = *route;
    workDone_ = true;
    completeIfDone();
}

QCoro::Task<> SplashScreenController::showUpdateModal(bool isMandatory) {
    if (!isSignalConnected(QMetaMethod::fromSignal(&SplashScreenController::updateDialogRequested)))
        co_return;
    QPointer<NewVersionAppDialog> dialog = new NewVersionAppDialog(isMandatory, this);
    Q_EMIT updateDialogRequested(dialog);
    co_await qCoro(dialog.data(), &NewVersionAppDialog::closed);
    if (dialog)
        dialog->deleteLater();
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
