/*
 * Loads the application's root QML offscreen with the real dependencies and drives the tab shell
 * as a user would. The fixture configures the service locator, loads the preferred localisation
 * and registers the shell types before any QML is loaded. Each test then loads the root, waits
 * until the splash has routed to "/camera", and finds pages by the object name "page:" plus their
 * location. The process-wide AppRouter and the MainScreenCubit are the shared state: tabs are
 * switched by clicks, through the cubit and by router navigation, and each route must end with the
 * matching tab selected and its page visible.
 */
#include "application/settings/theme_cubit.h"
#include "application/shell/main_screen_cubit.h"
#include "core/di/configure_dependencies.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/flows/drawn_check.h"
#include "ui/shell/app_router.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/shell/splash_screen_controller.h"

#include <QTest>
#include "domain/parsing/code_object_message_factory.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/result/code_result_params.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

// The real root, offscreen: the splash runs the start-up and hands over to the tab shell.
class TabShellQmlTest : public ::testing::Test {
protected:
    // Dependencies and translations are awaited before the engine sees any QML, so the root can
    // resolve them when it loads; the splash animation is shortened to keep the wait for "/camera"
    // brief.
    TabShellQmlTest() {
        test::waitFor(configureDependencies(locator));
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        SplashScreenController::setAnimationDuration(20);
        exposeShellToQml(harness.engine());
    }
    // The router is process-wide: once the window is gone its pages are taken away again, so
    // the next test starts on an empty router as the first one did.
    ~TabShellQmlTest() override {
        // The harness and its window are destroyed first, then every root page is popped;
        // processing events lets deferred deletions run before the locator is reset.
        shown.reset();
        AppRouter& router = AppRouter::instance();
        while (!router.rootPages().isEmpty())
            router.pop();
        QCoreApplication::processEvents();
        locator.reset();
    }

    // Returns false when the root fails to load, so the caller can print the engine's errors;
    // otherwise it reports whether the splash handed the router over to "/camera" in time.
    bool loadAndLeaveTheSplash() {
        if (!harness.load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml"))))
            return false;
        return test::waitUntil([] { return AppRouter::instance().location() == QLatin1String("/camera"); });
    }

    // A page counts as on screen only once it is visible at full opacity, so a page still fading
    // in or out does not pass.
    bool onScreen(const QString& location) const {
        return test::waitUntil([&] {
            auto* page = harness.find<QQuickItem>(QStringLiteral("page:") + location);
            return page && page->isVisible() && page->opacity() == 1.0;
        });
    }

    // shown owns the harness so the destructor can destroy it before clearing the router; harness
    // refers into shown, is bound after it by member order, and must not be used after
    // shown.reset().
    ServiceLocator& locator = ServiceLocator::instance();
    std::optional<test::QmlHarness> shown{std::in_place};
    test::QmlHarness& harness = *shown;
};

TEST_F(TabShellQmlTest, TheSplashLandsOnTheScannerAndEveryTabSwitchesBothWays) {
    ASSERT_TRUE(loadAndLeaveTheSplash()) << harness.errors().join('\n').toStdString();
    ASSERT_TRUE(onScreen(QStringLiteral("/camera")));
    // The screens are laid out for a phone's portrait window: a desktop user cannot stretch it out of shape.
    QQuickWindow* window = harness.window();
    // With minimum and maximum equal to the size, the window is fixed at 390 by 844.
    EXPECT_EQ(window->size(), QSize(390, 844));
    EXPECT_EQ(window->minimumSize(), QSize(390, 844));
    EXPECT_EQ(window->maximumSize(), QSize(390, 844));
    auto* bar = harness.find<QQuickItem>(QStringLiteral("bottomBar"));
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_EQ(bar->height(), 62);

    auto cubit = locator.get<MainScreenCubit>();
    // Each visible tab item is found by "tabItem" plus the tab's enum value; clicking it must set
    // the cubit's screen and bring up that tab's page.
    for (TabScreen tab : visibleTabScreens(false)) {
        auto* item = harness.find<QQuickItem>(QStringLiteral("tabItem%1").arg(static_cast<int>(tab)));
        ASSERT_TRUE(item) << tabScreenPath(tab).toStdString();
        harness.click(item);
        EXPECT_EQ(cubit->state().currentScreen, tab);
        EXPECT_TRUE(onScreen(tabScreenPath(tab))) << tabScreenPath(tab).toStdString();
    }
    // The other direction: setting the cubit moves the router to the tab's path, for every tab in
    // allTabScreens rather than only the visible ones.
    for (TabScreen tab : allTabScreens) {
        cubit->setScreen(tab);
        EXPECT_EQ(AppRouter::instance().location(), tabScreenPath(tab));
        EXPECT_TRUE(onScreen(tabScreenPath(tab))) << tabScreenPath(tab).toStdString();
    }

    // A direct navigation below a tab selects that tab after the frame and keeps the page open.
    AppRouter::instance().go(QStringLiteral("/camera/help"));
    EXPECT_TRUE(test::waitUntil([&] { return cubit->state().currentScreen == TabScreen::camera; }));
    EXPECT_TRUE(onScreen(QStringLiteral("/camera/help")));
    // A page below a tab hides the bottom bar, as shouldShowBottomNavbar gives for "/camera/help".
    EXPECT_FALSE(bar->isVisible());
    AppRouter::instance().go(QStringLiteral("/settings/themes"));
    EXPECT_TRUE(test::waitUntil([&] { return cubit->state().currentScreen == TabScreen::settings; }));
    // Selecting the settings tab keeps the deeper location instead of resetting the router to
    // "/settings".
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/settings/themes"));
}

TEST_F(TabShellQmlTest, ClosingAResultOverATabShowsTheTabAgain) {
    ASSERT_TRUE(loadAndLeaveTheSplash()) << harness.errors().join('\n').toStdString();
    locator.get<MainScreenCubit>()->setScreen(TabScreen::history);
    ASSERT_TRUE(onScreen(QStringLiteral("/history")));
    // A QR code object is built from "hello" through the real factories and opened as a result
    // page over the history tab, with memory as its data source.
    const auto code = test::waitFor(
        locator.get<CodeObjectMessageFactory>()->execute(QStringLiteral("hello"), CodeSymbologies::QR_CODE));
    CodeResultParams params;
    params.codeObjectView = locator.get<ViewCodeObjectFactory>()->execute(code, CodeObjectDataSource::memory);
    params.dataSource = CodeObjectDataSource::memory;
    AppRouter::instance().open(QStringLiteral("/code-result"), QVariant::fromValue(params));
    // The stack takes no clicks while a page comes in or goes.
    const auto still = [this] {
        return test::waitUntil(
            [this] { return !harness.find<QQuickItem>(QStringLiteral("rootNavigator"))->property("busy").toBool(); });
    };
    QQuickItem* close = nullptr;
    // The close button is looked up again on every poll, since it only exists once the result page
    // has been created.
    ASSERT_TRUE(test::waitUntil([&] {
        close = harness.find<QQuickItem>(QStringLiteral("resultCloseButton"));
        return close && close->isVisible();
    }));
    ASSERT_TRUE(still());

    // Closing pops back to the tab shown beneath, and the shell must return to full opacity with
    // the bottom bar visible.
    harness.click(close);
    ASSERT_TRUE(test::waitUntil([] { return AppRouter::instance().location() == QLatin1String("/history"); }));
    auto* shell = harness.find<QQuickItem>(QStringLiteral("mainScreen"));
    EXPECT_TRUE(test::waitUntil([&] { return shell->isVisible() && shell->opacity() == 1.0; }));
    EXPECT_TRUE(onScreen(QStringLiteral("/history")));
    auto* bar = harness.find<QQuickItem>(QStringLiteral("bottomBar"));
    ASSERT_TRUE(bar && bar->isVisible());
    // Waits for the pop to finish before the next click, since the busy stack takes none.
    ASSERT_TRUE(still());
    harness.click(harness.find<QQuickItem>(QStringLiteral("tabItem%1").arg(static_cast<int>(TabScreen::settings))));
    EXPECT_TRUE(onScreen(tabScreenPath(TabScreen::settings)));
}

// Saves the shell in both looks under the build folder, for a person to look at.
TEST_F(TabShellQmlTest, SavesScreenshotsOfTheShellInLightAndDarkTheme) {
    ASSERT_TRUE(loadAndLeaveTheSplash()) << harness.errors().join('\n').toStdString();
    ASSERT_TRUE(onScreen(QStringLiteral("/camera")));
    // The look is switched through the ThemeCubit for each screenshot.
    test::saveThemedScreenshots(harness, [theme = locator.get<ThemeCubit>()](ThemeMode mode) { theme->setValue(mode); },
                                {}, QStringLiteral("tab_shell"), std::chrono::milliseconds(250));
    // After the theme switches, each of these four tab items must still be drawn and usable in the
    // window.
    for (const TabScreen tab : {TabScreen::camera, TabScreen::history, TabScreen::createCodes, TabScreen::settings}) {
        auto* item = harness.find<QQuickItem>(QStringLiteral("tabItem%1").arg(static_cast<int>(tab)));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item)) << tabScreenPath(tab).toStdString();
    }
}

}  // namespace
