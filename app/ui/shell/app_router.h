#pragma once

#include "ui/shell/app_routes.h"
#include "ui/shell/navigator_observer.h"
#include "ui/shell/push_completion.h"
#include "ui/shell/route_match.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

// The app's one router. A location names a stack of pages: those above the tab shell sit on the
// root navigator, those of a tab on the shell's navigator; the QML navigators show the two stacks.
// "go" replaces the stacks by the ones the location names; "push" adds one page on top and
// completes with the result it is popped with.
class AppRouter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QVariantList rootPages READ rootPages NOTIFY rootPagesChanged)
    Q_PROPERTY(QVariantList shellPages READ shellPages NOTIFY shellPagesChanged)

public:
    // The process-wide router, on the real route tree.
    static AppRouter& instance();

    explicit AppRouter(const std::vector<RouteNode>& tree = appRouteTree(), QObject* parent = nullptr);
    ~AppRouter() override;

    void addRootObserver(std::shared_ptr<NavigatorObserver> observer);
    void addShellObserver(std::shared_ptr<NavigatorObserver> observer);

    // Goes to the first location.
    Q_INVOKABLE void start() { go(initialLocation); }
    Q_INVOKABLE void go(const QString& location, const QVariant& extra = {});
    QCoro::Task<QVariant> push(QString location, QVariant extra = {});
    // A push whose result nobody waits for.
    Q_INVOKABLE void open(const QString& location, const QVariant& extra = {});
    Q_INVOKABLE void pop(const QVariant& result = {});
    // The system back: pops the top page unless it is a tab's root or the first page. Answers
    // whether it popped.
    Q_INVOKABLE bool back();

    QString location() const;
    QVariantList rootPages() const;
    QVariantList shellPages() const;

    // Whether the root navigator is on screen: code outside the screens navigates only then.
    bool hasRootNavigator() const { return rootNavigatorShown_; }
    Q_INVOKABLE void setRootNavigatorShown(bool shown) { rootNavigatorShown_ = shown; }

Q_SIGNALS:
    void locationChanged();
    void rootPagesChanged();
    void shellPagesChanged();

private:
    struct Page {
        int key;
        QString location;
        const RouteNode* node;
        QVariant extra;
        std::shared_ptr<PushCompletion> completion;
    };
    using Stack = std::vector<Page>;

    std::optional<std::vector<MatchedRoute>> resolve(QString& location, const QVariant& extra) const;
    Page makePage(const QString& location, const RouteNode* node, const QVariant& extra);
    bool shellOnTop() const;
    void replaceStacks(Stack root, Stack shell);
    void notify(const Stack& before, const Stack& after, bool shellNavigator);
    std::vector<NavigatorObserver*> observersOf(bool shellNavigator) const;
    static QVariantList describe(const Stack& stack);

    const std::vector<RouteNode>& tree_;
    Stack root_;
    Stack shell_;
    std::vector<std::shared_ptr<NavigatorObserver>> rootObservers_;
    std::vector<std::shared_ptr<NavigatorObserver>> shellObservers_;
    int nextKey_ = 1;
    bool rootNavigatorShown_ = false;
};
