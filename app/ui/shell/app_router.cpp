/*
 * Keeps navigation as two page stacks, root and shell, which QML reads through rootPages and
 * shellPages. Every navigation resolves a location against the route tree, following redirects for
 * routes opened without extra data. It then builds new stacks and hands them to replaceStacks,
 * which swaps them in and has notify tell observers what changed by comparing page keys. makePage
 * gives each page a fresh key; pages carried over from the old stacks keep theirs, and that is how
 * a page counts as unchanged. A pushed page carries a PushCompletion, signalled with its result
 * when popped, or with an empty value when removed by replacement.
 */
#include "ui/shell/app_router.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/lifetime/application_lifetime.h"
#include "ui/analytics/core_amplitude_route_observer.h"
#include "ui/analytics/firebase_analytics_route_observer.h"
#include "ui/shell/no_empty_route_observer.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcRouter, "tivora.router")

// More redirects than this in one navigation is a loop.
constexpr int maxRedirects = 10;

// A null node (a location that matched nothing) and any screen not listed both get the error page.
QString pageUrl(const RouteNode* node) {
    // The page of a location that names no route.
    const QString errorPage = QStringLiteral("qrc:/app/ui/shell/ErrorPage.qml");
    if (!node)
        return errorPage;
    if (node->isShell)
        return QStringLiteral("qrc:/app/ui/shell/MainScreen.qml");
    if (node->screen == QLatin1String("SplashScreen"))
        return QStringLiteral("qrc:/app/ui/shell/SplashScreen.qml");
    if (node->screen == QLatin1String("DmaScreen"))
        return QStringLiteral("qrc:/app/ui/consent/DmaScreen.qml");
    if (node->screen == QLatin1String("HistoryScreen"))
        return QStringLiteral("qrc:/app/ui/history/HistoryScreen.qml");
    if (node->screen == QLatin1String("CameraScreen"))
        return QStringLiteral("qrc:/app/ui/scanner/CameraScreen.qml");
    if (node->screen == QLatin1String("BatchScanScreen"))
        return QStringLiteral("qrc:/app/ui/scanner/BatchScanScreen.qml");
    if (node->screen == QLatin1String("BarcodeInputModal"))
        return QStringLiteral("qrc:/app/ui/scanner/BarcodeInputModalPage.qml");
    if (node->screen == QLatin1String("CodeResultScreen"))
        return QStringLiteral("qrc:/app/ui/result/CodeResultScreen.qml");
    if (node->screen == QLatin1String("CodeCreationMenuScreen"))
        return QStringLiteral("qrc:/app/ui/creation/CodeCreationMenuScreen.qml");
    if (node->screen == QLatin1String("CodeCreationScreen"))
        return QStringLiteral("qrc:/app/ui/creation/CodeCreationScreen.qml");
    if (node->screen == QLatin1String("ImageDetailScreen"))
        return QStringLiteral("qrc:/app/ui/result/ImageDetailScreen.qml");
    // Each Lottery screen's file is named after the screen: LotteryFormScreen gives
    // qrc:/app/ui/lottery/LotteryFormScreen.qml.
    if (node->screen.startsWith(QLatin1String("Lottery")))
        return QStringLiteral("qrc:/app/ui/lottery/%1.qml").arg(node->screen);
    if (node->screen == QLatin1String("SettingsScreen"))
        return QStringLiteral("qrc:/app/ui/settings/SettingsScreen.qml");
    if (node->screen == QLatin1String("ThemesScreen"))
        return QStringLiteral("qrc:/app/ui/settings/ThemesScreen.qml");
    if (node->screen == QLatin1String("OssLicensesScreen"))
        return QStringLiteral("qrc:/app/ui/settings/OssLicensesScreen.qml");
    if (node->screen == QLatin1String("HelpScreen"))
        return QStringLiteral("qrc:/app/ui/help/HelpScreen.qml");
    if (node->screen == QLatin1String("ContactScreen"))
        return QStringLiteral("qrc:/app/ui/help/ContactScreen.qml");
    if (node->screen == QLatin1String("OnboardingScreen"))
        return QStringLiteral("qrc:/app/ui/onboarding/OnboardingScreen.qml");
    return errorPage;
}

}  // namespace

// Built on the first call and kept through ApplicationLifetime. Its observers come from the
// service locator, so those services must be registered before the first call.
AppRouter& AppRouter::instance() {
    static AppRouter* router = [] {
        auto* created = &ApplicationLifetime::keep(new AppRouter());
        ServiceLocator& locator = ServiceLocator::instance();
        // The screen-view observers come first, when the container has them.
        const bool screenViews = locator.isRegistered<FirebaseAnalyticsRouteObserver>();
        if (screenViews) {
            created->addRootObserver(locator.get<FirebaseAnalyticsRouteObserver>());
            created->addRootObserver(locator.get<CoreAmplitudeRouteObserver>());
        }
        // NoEmptyRouteObserver is always added, after any screen-view observers, so among the root
        // observers it hears each change last.
        created->addRootObserver(locator.get<NoEmptyRouteObserver>());
        if (screenViews)
            created->addShellObserver(locator.get<CoreAmplitudeRouteObserver>());
        return created;
    }();
    return *router;
}

// Only a reference to the tree is kept, so the tree must outlive the router; appRouteTree's tree
// is a static.
AppRouter::AppRouter(const std::vector<RouteNode>& tree, QObject* parent) : QObject(parent), tree_(tree) {}

AppRouter::~AppRouter() = default;

void AppRouter::addRootObserver(std::shared_ptr<NavigatorObserver> observer) {
    rootObservers_.push_back(std::move(observer));
}

void AppRouter::addShellObserver(std::shared_ptr<NavigatorObserver> observer) {
    shellObservers_.push_back(std::move(observer));
}

// location is rewritten in place, so the caller sees where redirects ended. When the first matched
// route that needs extra data is found and none was given, location becomes that route's redirect
// and matching starts again; a valid extra disables every redirect. After 11 matches that all
// redirect, the navigation is treated as a loop and gives nullopt.
std::optional<std::vector<MatchedRoute>> AppRouter::resolve(QString& location, const QVariant& extra) const {
    for (int redirects = 0; redirects <= maxRedirects; ++redirects) {
        auto matched = matchLocation(tree_, location);
        if (!matched)
            return std::nullopt;
        const auto redirecting = std::find_if(matched->begin(), matched->end(), [&](const MatchedRoute& route) {
            return !route.node->redirectWithoutExtra.isEmpty() && !extra.isValid();
        });
        if (redirecting == matched->end())
            return matched;
        // For example, a route whose redirect is "/camera", matched with no extra, makes the next
        // round match "/camera".
        location = redirecting->node->redirectWithoutExtra;
    }
    qCWarning(lcRouter) << "redirect loop at" << location;
    return std::nullopt;
}

AppRouter::Page AppRouter::makePage(const QString& location, const RouteNode* node, const QVariant& extra) {
    // Keys only grow, so a new page never shares a key with a page still on a stack.
    return Page{nextKey_++, location, node, extra, nullptr};
}

void AppRouter::go(const QString& requested, const QVariant& extra) {
    // "/" is what the platform reports when it names no page of its own.
    QString location = requested == QLatin1String("/") ? initialLocation : requested;
    const auto matched = resolve(location, extra);
    Stack root;
    Stack shell;
    if (!matched) {
        qCWarning(lcRouter) << "no route for" << requested;
        // A location with no route still gets a page, with the requested text and a null node,
        // which pageUrl turns into the error page. The shell stack is then empty.
        root.push_back(makePage(requested, nullptr, {}));
    } else {
        // The last shell node among the top-level routes is used; a tree without one leaves this
        // null.
        const RouteNode* shellNode = nullptr;
        for (const RouteNode& node : tree_) {
            if (node.isShell)
                shellNode = &node;
        }
        for (const MatchedRoute& route : *matched) {
            Stack& target = route.inShell ? shell : root;
            // The shell page is put on root before the first tab route, and only once while it
            // stays on top. So a match of camera then help, both in the shell, gives root [shell]
            // and shell [camera, help].
            if (route.inShell && (root.empty() || root.back().node != shellNode))
                root.push_back(makePage({}, shellNode, {}));
            // Every page of the match gets the same extra, with the location recorded for its
            // level.
            target.push_back(makePage(route.location, route.node, extra));
        }
    }
    // Pages that stay where they were keep their identity, so their screens stay alive.
    const auto keepSame = [](Stack& next, const Stack& previous) {
        for (size_t i = 0; i < next.size() && i < previous.size(); ++i) {
            if (next[i].node != previous[i].node || next[i].location != previous[i].location)
                break;
            next[i] = previous[i];
        }
    };
    keepSame(root, root_);
    keepSame(shell, shell_);
    replaceStacks(std::move(root), std::move(shell));
}

// location is taken by value because resolve rewrites it; requested keeps the original text for an
// error page.
QCoro::Task<QVariant> AppRouter::push(QString location, QVariant extra) {
    const QString requested = location;
    const auto matched = resolve(location, extra);
    // Only the deepest matched route becomes a page; its parents are not pushed.
    Page page =
        matched ? makePage(matched->back().location, matched->back().node, extra) : makePage(requested, nullptr, {});
    auto completion = std::make_shared<PushCompletion>();
    page.completion = completion;
    Stack root = root_;
    Stack shell = shell_;
    // The page goes onto the shell stack only when it is a tab route and the shell is on top of
    // root. Otherwise it goes onto root, above whatever is there.
    if (matched && matched->back().inShell && shellOnTop())
        shell.push_back(std::move(page));
    else
        root.push_back(std::move(page));
    replaceStacks(std::move(root), std::move(shell));
    // completion is held here as well as by the page, so it outlives the page's removal. The task
    // resumes when pop emits finished, or with an empty QVariant when notify drops the page.
    const QVariant result = co_await qCoro(completion.get(), &PushCompletion::finished);
    co_return result;
}

void AppRouter::open(const QString& location, const QVariant& extra) {
    // The task is started and not awaited; its result is dropped.
    startDetached(push(location, extra));
}

void AppRouter::pop(const QVariant& result) {
    // The shell stack is popped only when the shell is on top and holds more than one page.
    // Otherwise root is popped, which may remove the shell page itself.
    const bool fromShell = shellOnTop() && shell_.size() > 1;
    Stack& stack = fromShell ? shell_ : root_;
    if (stack.empty())
        return;
    const Page popped = stack.back();
    stack.pop_back();
    // Popping the shell takes the tab pages with it; their observers are told of each.
    if (!fromShell && popped.node && popped.node->isShell) {
        const Stack tabPages = std::exchange(shell_, {});
        notify(tabPages, shell_, true);
    }
    // Unlike replaceStacks, pop reports didPop rather than didRemove, and it emits locationChanged
    // without comparing locations.
    Q_EMIT fromShell ? shellPagesChanged() : rootPagesChanged();
    for (NavigatorObserver* observer : observersOf(fromShell))
        observer->didPop(*this, popped.location);
    Q_EMIT locationChanged();
    // The completion is signalled last, after observers and bindings have seen the new stack, so
    // an awaiting push resumes on that state.
    if (popped.completion)
        Q_EMIT popped.completion->finished(result);
}

bool AppRouter::back() {
    // For example, root [splash] alone answers false, while root [shell] with shell [camera, help]
    // pops help.
    if (root_.size() < 2 && !(shellOnTop() && shell_.size() > 1))
        return false;
    pop();
    return true;
}

bool AppRouter::shellOnTop() const {
    // A null node (the error page) on top never counts as the shell.
    return !root_.empty() && root_.back().node && root_.back().node->isShell;
}

// Root observers hear of the change before shell observers. locationChanged fires only when the
// top location differs, so swapping in equal pages with new keys still reaches observers but not
// location bindings.
void AppRouter::replaceStacks(Stack root, Stack shell) {
    const QString before = location();
    Stack oldRoot = std::exchange(root_, std::move(root));
    Stack oldShell = std::exchange(shell_, std::move(shell));
    notify(oldRoot, root_, false);
    notify(oldShell, shell_, true);
    if (location() != before) {
        qCInfo(lcRouter) << "at" << location();
        Q_EMIT locationChanged();
    }
}

void AppRouter::notify(const Stack& before, const Stack& after, bool shellNavigator) {
    // common is the length of the shared bottom run by key; nothing above it counts as kept, even
    // if an equal page reappears higher.
    size_t common = 0;
    while (common < before.size() && common < after.size() && before[common].key == after[common].key)
        ++common;
    if (common == before.size() && common == after.size())
        return;
    Q_EMIT shellNavigator ? shellPagesChanged() : rootPagesChanged();

    const std::vector<NavigatorObserver*> observers = observersOf(shellNavigator);
    // New pages first, so that a stack being replaced is never seen empty.
    for (size_t i = common; i < after.size(); ++i) {
        for (NavigatorObserver* observer : observers)
            observer->didPush(*this, after[i].location);
    }
    // Removed pages are reported from the top down, and each removed pushed page completes with an
    // empty QVariant.
    for (size_t i = before.size(); i > common; --i) {
        for (NavigatorObserver* observer : observers)
            observer->didRemove(*this, before[i - 1].location);
        if (before[i - 1].completion)
            Q_EMIT before[i - 1].completion->finished(QVariant());
    }
}

// The shell navigator's pages are also seen by the root's observers.
std::vector<NavigatorObserver*> AppRouter::observersOf(bool shellNavigator) const {
    // Shell observers come first, then root observers. Raw pointers are enough because the shared
    // pointers stay in the router's lists, which only grow.
    std::vector<NavigatorObserver*> observers;
    for (const auto& observer : shellNavigator ? shellObservers_ : rootObservers_)
        observers.push_back(observer.get());
    if (shellNavigator) {
        for (const auto& observer : rootObservers_)
            observers.push_back(observer.get());
    }
    return observers;
}

QString AppRouter::location() const {
    // With the shell on top, the location is the top tab page's, so an empty shell stack gives
    // empty text even though root holds the shell page.
    if (root_.empty())
        return {};
    if (shellOnTop())
        return shell_.empty() ? QString() : shell_.back().location;
    return root_.back().location;
}

QVariantList AppRouter::describe(const Stack& stack) {
    QVariantList pages;
    // url comes from pageUrl, so an unmatched page points at the error page; fade is false for a
    // page without a node.
    for (const Page& page : stack) {
        pages.append(QVariantMap{
            {QStringLiteral("key"), page.key},
            {QStringLiteral("location"), page.location},
            {QStringLiteral("screen"), page.node ? page.node->screen : QString()},
            {QStringLiteral("url"), pageUrl(page.node)},
            {QStringLiteral("fade"), page.node && page.node->fade},
            {QStringLiteral("extra"), page.extra},
        });
    }
    return pages;
}

QVariantList AppRouter::rootPages() const {
    return describe(root_);
}

QVariantList AppRouter::shellPages() const {
    return describe(shell_);
}
