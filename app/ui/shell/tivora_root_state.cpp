/*
 * Feeds lifecycle changes from both the application state and the main window's visibility into
 * one handler. That handler remembers when the app first left the foreground and whether a
 * full-screen ad was up, and on resuming passes both to the app-open ad logic once.
 */
#include "ui/shell/tivora_root_state.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/time/clock.h"
#include "domain/ads/app_open_ad_functionalities.h"
#include "domain/ads/full_screen_ad_state_service.h"

#include <QGuiApplication>

#include <utility>

TivoraRootState::TivoraRootState(QObject* parent) : QObject(parent) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { didChangeAppLifecycleState(appLifecycleStateFrom(state)); });
}

void TivoraRootState::watchWindow(QWindow& window) {
    connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        // Visibilities with no lifecycle counterpart yield no state and are ignored.
        if (const auto state = appLifecycleStateFrom(visibility))
            didChangeAppLifecycleState(*state);
    });
}

void TivoraRootState::didChangeAppLifecycleState(AppLifecycleState state) {
    auto& locator = ServiceLocator::instance();
    auto adState = locator.get<FullScreenAdStateService>();
    if (state == AppLifecycleState::hidden || state == AppLifecycleState::paused) {
        const std::optional<AdType> showing = adState->showingAd();
        // Leaving while the app-open ad itself is up clears the bookkeeping, so the next resume
        // offers no new app-open ad.
        if (showing == AdType::appOpen) {
            backgroundedAt_.reset();
            adWasShowing_ = false;
            startDetached(adState->execute());
            return;
        }
        // Only the first of repeated leave events, such as hidden followed by paused, sets the
        // time.
        if (!backgroundedAt_)
            backgroundedAt_ = Clock::current().now();
        adWasShowing_ = adWasShowing_ || showing.has_value();
        if (showing)
            startDetached(adState->execute());
        return;
    }
    if (state == AppLifecycleState::resumed && backgroundedAt_) {
        // Both values are taken and cleared together, so a second resumed event arriving from the
        // other source does nothing.
        const DateTime backgroundedAt = *std::exchange(backgroundedAt_, std::nullopt);
        const bool adWasShowing = std::exchange(adWasShowing_, false);
        startDetached(locator.get<AppOpenAdFunctionalities>()->handleAppResume(backgroundedAt, adWasShowing));
    }
}
