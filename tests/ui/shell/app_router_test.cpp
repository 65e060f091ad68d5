/*
 * Checks AppRouter's route tree and page stacks through its public calls alone. Each test builds a
 * fresh router, drives it with go, push and pop, and reads location(), rootPages() and
 * shellPages(), whose entries are maps with keys such as screen, url, key and fade. Tab screens
 * are expected in the shell stack under a single MainScreen root page, while result pages sit on
 * the root stack above it. The observer tests attach observers before navigating, then poll or
 * process events, because the return to the camera after the last page is popped happens later
 * rather than inside pop.
 */
#include "ui/shell/app_router.h"

#include "support/wait_for.h"
#include "ui/shell/no_empty_route_observer.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <string_view>

namespace {

// One row of the route table: the location to open, where it settles without a parameter, and the
// screen expected on top.
struct RouteCase {
    const char* location;
    // Where the app lands without the route's parameter object.
    const char* withoutExtra;
    const char* screen;
};

// Every route of the tree, reached by its full location.
const RouteCase routeCases[] = {
    {"/splash", "/splash", "SplashScreen"},
    {"/onboarding_screen", "/onboarding_screen", "OnboardingScreen"},
    {"/dma", "/dma", "DmaScreen"},
    {"/camera", "/camera", "CameraScreen"},
    {"/camera/help", "/camera/help", "HelpScreen"},
    {"/camera/help/contact", "/camera/help/contact", "ContactScreen"},
    {"/camera/batch-scan", "/camera", "BatchScanScreen"},
    {"/camera/barcode-input", "/camera", "BarcodeInputModal"},
    {"/history", "/history", "HistoryScreen"},
    {"/lottery-camera", "/lottery-camera", "LotteryCameraScreen"},
    {"/lottery-camera/lottery-form-screen", "/lottery-camera", "LotteryFormScreen"},
    {"/lottery-camera/lottery-form-screen/lottery-prizes-odds", "/lottery-camera", "LotteryPrizesOddsScreen"},
    {"/lottery-camera/lottery-form-screen/lottery-exception-screen", "/lottery-camera", "LotteryExceptionScreen"},
    {"/lottery-camera/lottery-result-screen", "/lottery-camera", "LotteryResultScreen"},
    {"/lottery-camera/lottery-result-screen/lottery-prizes-odds", "/lottery-camera", "LotteryPrizesOddsScreen"},
    {"/lottery-camera/lottery-exception-screen", "/lottery-camera", "LotteryExceptionScreen"},
    {"/code-creation-menu", "/code-creation-menu", "CodeCreationMenuScreen"},
    {"/code-creation-menu/code-creation", "/code-creation-menu", "CodeCreationScreen"},
    {"/settings", "/settings", "SettingsScreen"},
    {"/settings/contact", "/settings/contact", "ContactScreen"},
    {"/settings/themes", "/settings/themes", "ThemesScreen"},
    {"/settings/help", "/settings/help", "HelpScreen"},
    {"/settings/help/contact", "/settings/help/contact", "ContactScreen"},
    {"/settings/licenses", "/settings/licenses", "OssLicensesScreen"},
    {"/code-result", "/camera", "CodeResultScreen"},
    {"/code-result/image-detail", "/camera", "ImageDetailScreen"},
};

// A page is a QVariant holding a map; a page with no screen entry yields an empty string, which
// matches no expected screen name.
QString screenOf(const QVariant& page) {
    return page.toMap()[QStringLiteral("screen")].toString();
}

// The page on top, in the shell when the shell is on top.
QVariantMap topPage(const AppRouter& router) {
    // root.last() needs at least one root page, so this may only be called after the router has
    // navigated.
    const QVariantList root = router.rootPages();
    // When MainScreen is the top root page, the visible page is the top of the shell stack
    // instead; after /settings/help/contact that is ContactScreen.
    const bool shellOnTop = screenOf(root.last()) == QLatin1String("MainScreen");
    return (shellOnTop ? router.shellPages().last() : root.last()).toMap();
}

QString topScreen(const AppRouter& router) {
    return screenOf(topPage(router));
}

// A fresh router per case keeps one route's stacks from affecting the next.
TEST(AppRouterTest, EveryRouteWithAndWithoutItsParameter) {
    for (const RouteCase& route : routeCases) {
        AppRouter router;
        router.go(QString::fromLatin1(route.location), QStringLiteral("parameter"));
        EXPECT_EQ(router.location(), QString::fromLatin1(route.location));
        EXPECT_EQ(topScreen(router), QString::fromLatin1(route.screen)) << route.location;

        // The second visit passes no parameter, so routes that need one fall back:
        // /camera/batch-scan settles at /camera, while /settings/themes stays where it is.
        router.go(QString::fromLatin1(route.location));
        EXPECT_EQ(router.location(), QString::fromLatin1(route.withoutExtra)) << route.location;
    }
}

// Every route shows its screen's own page, a QML file compiled into the app; none the error page.
TEST(AppRouterTest, EveryRouteShowsAPageOfItsOwn) {
    const QString errorPage = QStringLiteral("qrc:/app/ui/shell/ErrorPage.qml");
    for (const RouteCase& route : routeCases) {
        AppRouter router;
        router.go(QString::fromLatin1(route.location), QStringLiteral("parameter"));
        const QUrl page(topPage(router)[QStringLiteral("url")].toString());
        EXPECT_NE(page.toString(), errorPage) << route.location;
        // A qrc URL maps to a resource path by putting ':' before its path, so qrc:/app/x.qml is
        // checked as :/app/x.qml, which exists only if the file is in the app's resources.
        EXPECT_TRUE(QFile::exists(QLatin1Char(':') + page.path())) << route.location << " " << page.toString().toStdString();
    }
}

TEST(AppRouterTest, TheRootLocationIsTheSplash) {
    AppRouter router;
    // The bare root is redirected, so location reports /splash rather than /.
    router.go(QStringLiteral("/"));
    EXPECT_EQ(router.location(), QStringLiteral("/splash"));
    EXPECT_EQ(topScreen(router), QStringLiteral("SplashScreen"));
}

TEST(AppRouterTest, TabPagesSitInTheShellAndResultPagesAboveIt) {
    AppRouter router;
    router.go(QStringLiteral("/settings/help/contact"));
    // ASSERT rather than EXPECT, because index 0 is read next.
    ASSERT_EQ(router.rootPages().size(), 1);
    EXPECT_EQ(router.rootPages()[0].toMap()[QStringLiteral("screen")], QStringLiteral("MainScreen"));
    // Three shell pages for the three levels of the path; only the bottom one fades in, the one
    // above it slides.
    EXPECT_EQ(router.shellPages().size(), 3);
    EXPECT_TRUE(router.shellPages()[0].toMap()[QStringLiteral("fade")].toBool());
    EXPECT_FALSE(router.shellPages()[1].toMap()[QStringLiteral("fade")].toBool());

    // Going to a result location rebuilds both stacks: two root pages and an empty shell.
    router.go(QStringLiteral("/code-result/image-detail"), QStringLiteral("parameter"));
    EXPECT_EQ(router.rootPages().size(), 2);
    EXPECT_TRUE(router.shellPages().isEmpty());
}

TEST(AppRouterTest, GoingBetweenTabsKeepsTheShellPage) {
    AppRouter router;
    router.go(QStringLiteral("/camera"));
    // The shell page's key identifies its instance; an equal key after switching tabs means
    // MainScreen was kept, not rebuilt.
    const QVariant shellKey = router.rootPages()[0].toMap()[QStringLiteral("key")];
    router.go(QStringLiteral("/history"));
    EXPECT_EQ(router.rootPages()[0].toMap()[QStringLiteral("key")], shellKey);
    EXPECT_EQ(router.shellPages().size(), 1);
}

TEST(AppRouterTest, PushCompletesWithThePoppedResult) {
    AppRouter router;
    router.go(QStringLiteral("/settings"));
    // push returns a pending result that completes when the pushed page is popped.
    auto pushed = router.push(QStringLiteral("/settings/themes"));
    EXPECT_EQ(router.location(), QStringLiteral("/settings/themes"));
    EXPECT_EQ(router.shellPages().size(), 2);

    // The popped value is handed to the pending push, and the router returns to the page below.
    router.pop(QStringLiteral("dark"));
    EXPECT_EQ(test::waitFor(std::move(pushed)), QVariant(QStringLiteral("dark")));
    EXPECT_EQ(router.location(), QStringLiteral("/settings"));

    // A result page pushed from a tab goes above the shell, on the root stack.
    auto above = router.push(QStringLiteral("/code-result"), QStringLiteral("parameter"));
    EXPECT_EQ(router.rootPages().size(), 2);
    // go replaces the stacks instead of popping, so the pending push completes with an invalid
    // QVariant rather than a value.
    router.go(QStringLiteral("/history"));
    EXPECT_FALSE(test::waitFor(std::move(above)).isValid());
}

TEST(AppRouterTest, AnUnknownLocationShowsTheErrorPage) {
    // An unknown top level, an unknown child, a child name used at top level, a missing leading
    // slash and an empty segment.
    for (const char* location : {"/nowhere", "/camera/nowhere", "/help", "camera", "/camera//help"}) {
        AppRouter router;
        router.go(QString::fromLatin1(location));
        ASSERT_EQ(router.rootPages().size(), 1);
        EXPECT_EQ(router.rootPages()[0].toMap()[QStringLiteral("url")],
                  QStringLiteral("qrc:/app/ui/shell/ErrorPage.qml"))
            << location;
        // The unknown location is reported as given, not normalised.
        EXPECT_EQ(router.location(), QString::fromLatin1(location));
    }
}

TEST(AppRouterTest, PoppingTheLastPageReturnsToTheScannerAfterTheFrame) {
    AppRouter router;
    // Held as a shared pointer so the test can still read it after handing it to the router.
    auto observer = std::make_shared<NoEmptyRouteObserver>();
    router.addRootObserver(observer);
    router.setRootNavigatorShown(true);
    router.start();
    router.go(QStringLiteral("/code-result"), QStringLiteral("parameter"));
    // The observer's list holds just the result page, with no other route before it.
    EXPECT_EQ(observer->routes(), QStringList{QStringLiteral("/code-result")});

    router.pop();
    // Right after the pop the root stack is empty, so location is empty; the return to /camera
    // comes later, hence the wait.
    EXPECT_TRUE(router.location().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));
}

// Keeps what a navigator's observer is told, in order.
class RecordingObserver : public NavigatorObserver {
public:
    // Each callback appends a prefixed entry, so a pushed and later removed tab reads as push
    // /history, remove /history.
    void didPush(AppRouter&, const QString& location) override { seen << QStringLiteral("push ") + location; }
    void didPop(AppRouter&, const QString& location) override { seen << QStringLiteral("pop ") + location; }
    void didRemove(AppRouter&, const QString& location) override { seen << QStringLiteral("remove ") + location; }

    QStringList seen;
};

// Covers two ways of emptying a stack: removing the only tab page from the shell, and popping a
// lone result page from the root; both must end at the camera.
TEST(AppRouterTest, PoppingATabRootAndThenALoneResultPageReturnsToTheScanner) {
    AppRouter router;
    auto observer = std::make_shared<NoEmptyRouteObserver>();
    auto shellObserver = std::make_shared<RecordingObserver>();
    router.addRootObserver(observer);
    router.addShellObserver(shellObserver);
    router.setRootNavigatorShown(true);
    router.go(QStringLiteral("/history"));

    router.pop();
    // Popping the tab's only page is reported to the shell observer as a removal, not a pop.
    EXPECT_EQ(shellObserver->seen, (QStringList{QStringLiteral("push /history"), QStringLiteral("remove /history")}));
    ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));
    // Checking the screen as well as the location confirms the camera page itself is shown.
    EXPECT_EQ(topPage(router)[QStringLiteral("screen")].toString(), QStringLiteral("CameraScreen"));

    router.go(QStringLiteral("/code-result"), QStringLiteral("parameter"));
    EXPECT_EQ(observer->routes(), QStringList{QStringLiteral("/code-result")});
    router.pop();
    ASSERT_TRUE(test::waitUntil([&] { return router.location() == QLatin1String("/camera"); }));
}

TEST(AppRouterTest, ReplacingTheLastPageDoesNotLeaveTheStackEmpty) {
    AppRouter router;
    auto observer = std::make_shared<NoEmptyRouteObserver>();
    router.addRootObserver(observer);
    router.setRootNavigatorShown(true);
    router.go(QStringLiteral("/splash"));
    router.go(QStringLiteral("/dma"));
    // Lets queued work run, so any later change to the stack is visible before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(router.location(), QStringLiteral("/dma"));
    // The splash was replaced, so the observer's list ends with only /dma.
    EXPECT_EQ(observer->routes(), QStringList{QStringLiteral("/dma")});
}

}  // namespace
