/*
 * Tests TivoraRootState, which turns Qt application states and main-window visibility into
 * lifecycle states, keeps the time the app was left and, on return, hands that time to the
 * app-open ad functionalities. Each test registers a real FullScreenAdStateServiceImpl with
 * recording analytics and a recording app-open ad in the process-wide locator, and freezes time
 * with a fake clock. States are fed by emitting qGuiApp's applicationStateChanged directly, so the
 * root reacts as if Qt had reported them.
 */
#include "ui/shell/tivora_root_state.h"

#include "core/di/service_locator.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_analytics.h"
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"
#include "fakes/recording_app_open_ad_functionalities.h"

#include <QGuiApplication>
#include <QWindow>

#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The root's lifecycle watch, driven by the application states Qt reports.
class TivoraRootStateTest : public ::testing::Test {
protected:
    // Members, root included, are built before this body runs; the locator is emptied first so no
    // service left by another test is found.
    TivoraRootStateTest() {
        locator.reset();
        locator.registerSingleton<FullScreenAdStateService>(adState);
        locator.registerSingleton<AppOpenAdFunctionalities>(appOpenAd);
    }
    ~TivoraRootStateTest() override { locator.reset(); }

    // Emitting the signal stands in for the platform, so no real focus or window change is needed.
    void report(Qt::ApplicationState state) { Q_EMIT qGuiApp->applicationStateChanged(state); }

    // The line the recording app-open ad is expected to note, for example "handleAppResume"
    // followed by the ISO time and "true".
    QString resumedWith(const DateTime& backgroundedAt, bool adWasShowing) const {
        return QStringLiteral("handleAppResume %1 %2")
            .arg(backgroundedAt.toIso8601String(), adWasShowing ? QStringLiteral("true") : QStringLiteral("false"));
    }

    ServiceLocator& locator = ServiceLocator::instance();
    test::ScopedFakeClock clock;
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<FullScreenAdStateServiceImpl> adState = std::make_shared<FullScreenAdStateServiceImpl>(analytics);
    std::shared_ptr<test::RecordingAppOpenAdFunctionalities> appOpenAd =
        std::make_shared<test::RecordingAppOpenAdFunctionalities>();
    TivoraRootState root;
};

TEST_F(TivoraRootStateTest, QtStatesMapOntoTheLifecycleAndLosingFocusIsOnlyInactive) {
    const std::pair<Qt::ApplicationState, AppLifecycleState> cases[] = {
        {Qt::ApplicationActive, AppLifecycleState::resumed},
        {Qt::ApplicationInactive, AppLifecycleState::inactive},
        {Qt::ApplicationHidden, AppLifecycleState::hidden},
        {Qt::ApplicationSuspended, AppLifecycleState::paused},
    };
    for (const auto& [qt, lifecycle] : cases)
        EXPECT_EQ(appLifecycleStateFrom(qt), lifecycle) << qt;

    // Inactive then active is only a focus loss: no leaving time is kept and no ad is offered.
    report(Qt::ApplicationInactive);
    report(Qt::ApplicationActive);
    EXPECT_FALSE(root.backgroundedAt());
    EXPECT_TRUE(appOpenAd->calls().calls().isEmpty());
}

TEST_F(TivoraRootStateTest, ComingBackOffersTheAppOpenAdWithTheTimeOfTheFirstLeavingEvent) {
    const DateTime leftAt = clock->now();
    // Hidden then suspended is one leaving: the second event, 5 s later, does not move the time
    // kept.
    report(Qt::ApplicationHidden);
    clock->advance(5s);
    report(Qt::ApplicationSuspended);
    EXPECT_EQ(root.backgroundedAt(), leftAt);

    report(Qt::ApplicationActive);
    // Coming back passes the first leaving time and false, since no ad was showing, and then
    // clears the time.
    EXPECT_EQ(appOpenAd->calls().calls(), QStringList{resumedWith(leftAt, false)});
    EXPECT_FALSE(root.backgroundedAt());
    // A second active report with no time kept offers nothing, so the call count stays at one.
    report(Qt::ApplicationActive);
    EXPECT_EQ(appOpenAd->calls().calls().size(), 1);
}

TEST_F(TivoraRootStateTest, AnInterstitialLeftOnScreenIsAbandonedAndReported) {
    // Leaving while an interstitial shows logs one abandonment event at once and keeps the flag
    // for the resume call.
    adState->setShowingAd(AdType::interstitial);
    const DateTime leftAt = clock->now();
    report(Qt::ApplicationHidden);
    EXPECT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events[0].name, QStringLiteral("interstitial_ad_abandoned"));

    report(Qt::ApplicationActive);
    EXPECT_EQ(appOpenAd->calls().calls(), QStringList{resumedWith(leftAt, true)});
}

TEST_F(TivoraRootStateTest, LeavingDuringTheAppOpenAdKeepsNoTime) {
    // An app-open ad on screen at leaving is reported abandoned but keeps neither time nor flag,
    // so the return offers no app-open ad.
    adState->setShowingAd(AdType::appOpen);
    report(Qt::ApplicationHidden);
    EXPECT_FALSE(root.backgroundedAt());
    EXPECT_FALSE(root.adWasShowing());
    EXPECT_EQ(analytics->events[0].name, QStringLiteral("app_open_ad_abandoned"));

    report(Qt::ApplicationActive);
    EXPECT_TRUE(appOpenAd->calls().calls().isEmpty());
}

TEST_F(TivoraRootStateTest, MinimisingTheMainWindowAndShowingItAgainIsLeavingAndComingBack) {
    // Hidden and minimised count as leaving, the three shown states as return, and
    // AutomaticVisibility maps to no state.
    const std::pair<QWindow::Visibility, std::optional<AppLifecycleState>> cases[] = {
        {QWindow::Hidden, AppLifecycleState::hidden},      {QWindow::Minimized, AppLifecycleState::hidden},
        {QWindow::Windowed, AppLifecycleState::resumed},   {QWindow::Maximized, AppLifecycleState::resumed},
        {QWindow::FullScreen, AppLifecycleState::resumed}, {QWindow::AutomaticVisibility, std::nullopt},
    };
    for (const auto& [visibility, lifecycle] : cases)
        EXPECT_EQ(appLifecycleStateFrom(visibility), lifecycle) << visibility;

    QWindow window;
    // watchWindow feeds this window's visibility into the same leaving and return path as the
    // application states; showing it keeps no leaving time.
    root.watchWindow(window);
    window.show();
    EXPECT_FALSE(root.backgroundedAt());

    adState->setShowingAd(AdType::interstitial);
    const DateTime leftAt = clock->now();
    window.showMinimized();
    // The test waits until the window reports itself minimised before checking the time kept and
    // the single interstitial event.
    ASSERT_TRUE(test::waitUntil([&] { return window.visibility() == QWindow::Minimized; }));
    EXPECT_EQ(root.backgroundedAt(), leftAt);
    EXPECT_EQ(analytics->events.size(), 1);

    clock->advance(5s);
    window.showNormal();
    // Restoring the window is a return: the call carries the time of minimising, not the one 5 s
    // later, and true for the interstitial.
    ASSERT_TRUE(test::waitUntil([&] { return !appOpenAd->calls().calls().isEmpty(); }));
    EXPECT_EQ(appOpenAd->calls().calls(), QStringList{resumedWith(leftAt, true)});
}

}  // namespace
