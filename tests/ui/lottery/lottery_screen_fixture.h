/*
 * Sets up one lottery screen for UI tests: a real lottery container, a theme cubit and a fake ad
 * trigger service are put in the process-wide service locator, and then a QML harness loads the
 * screen. `show` drives the process-wide router to a location and loads the QML file named by the
 * last shell page's "screen" entry there. The helpers then find items by object name, click them
 * and settle, or advance the container's fake clock until a condition holds. The destructor undoes
 * the shared state: the harness, the loading overlay and every router page, so the next test
 * starts from an empty router.
 */
#pragma once

#include "application/lottery/lottery_container.h"
#include "application/settings/theme_cubit.h"
#include "application/settings/theme_mode.h"
#include "fakes/fixed_ad_trigger_service.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/settle.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/shell/app_router.h"
#include "ui/shell/no_empty_route_observer.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/widgets/common_loading_overlay.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace test {

// One lottery screen offscreen in a window of the app's size, at its place in the process-wide
// router, over the lottery container.
class LotteryScreenFixture : public ::testing::Test {
protected:
    // The singletons are registered before any QML is loaded so that screens resolving them find
    // them; waitFor blocks until the preferred localizations have loaded.
    LotteryScreenFixture() {
        auto& locator = ServiceLocator::instance();
        locator.registerSingleton(theme);
        locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());
        locator.registerSingleton<AdTriggerService>(std::make_shared<test::FixedAdTriggerService>());
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness->engine());
    }
    // The router is process-wide: its pages go with the test.
    ~LotteryScreenFixture() override {
        // The QML tree is dropped first and settled, so its items are gone before the router pages
        // they were built for are popped.
        harness.reset();
        test::settle();
        // The loading overlay is a process-wide instance, so a loader left showing would carry
        // into the next test.
        CommonLoadingOverlay::instance().hideForced();
        AppRouter& router = AppRouter::instance();
        // Popping until no root page is left empties the router however deep the test went.
        while (!router.rootPages().isEmpty())
            router.pop();
        QCoreApplication::processEvents();
    }

    // Goes to the location and loads the screen of its last page there, sized as a window of
    // the given size.
    bool show(const QString& location, const QVariant& extra = {}, QSize size = QSize(390, 844)) {
        AppRouter::instance().go(location, extra);
        // A location that yields no shell page has no screen to load, so the test is failed
        // without aborting and false is returned.
        if (AppRouter::instance().shellPages().isEmpty()) {
            ADD_FAILURE() << "no tab page at " << location.toStdString();
            return false;
        }
        // The page's "screen" value names the QML file: a screen "Foo" loads
        // qrc:/app/ui/lottery/Foo.qml, given the location and extra as initial properties.
        const QVariantMap page = AppRouter::instance().shellPages().last().toMap();
        const QString screen = page.value(QStringLiteral("screen")).toString();
        const bool loaded =
            harness->load(QUrl(QStringLiteral("qrc:/app/ui/lottery/%1.qml").arg(screen)),
                          {{QStringLiteral("pageLocation"), location}, {QStringLiteral("pageExtra"), extra}});
        // EXPECT rather than ASSERT, so the helper can still return the result; on failure it
        // prints the harness's load errors one per line.
        EXPECT_TRUE(loaded) << harness->errors().join(QLatin1Char('\n')).toStdString();
        resize(size);
        test::settle();
        return loaded;
    }

    // Both the window and the root item are resized, because a root that is not a QQuickItem
    // cannot be sized and only the window changes then.
    void resize(QSize size) {
        harness->window()->resize(size);
        if (auto* item = qobject_cast<QQuickItem*>(harness->root()))
            item->setSize(size);
        test::settle();
    }

    QQuickItem* item(const QString& name) const { return harness->find<QQuickItem>(name); }
    QString textOf(const QString& name) const {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<none: %1>").arg(name);
    }
    bool shown(const QString& name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        harness->click(target);
        test::settle();
    }
    QObject* popup(const QString& name) const { return harness->root()->findChild<QObject*>(name); }
    // Popups are looked up as plain QObjects among the root's children and count as open only when
    // their "opened" property is true.
    bool opened(const QString& name) const { return popup(name) && popup(name)->property("opened").toBool(); }

    // Runs the clock on until the condition holds.
    bool runUntil(const std::function<bool()>& condition) {
        // Each poll moves the fake clock on 100 ms, but only while it has delays pending; a 350 ms
        // delay therefore fires on the fourth poll without any real waiting.
        return test::waitUntil([&] {
            if (container.clock->pendingDelays() > 0)
                container.clock->advance(std::chrono::milliseconds(100));
            return condition();
        });
    }

    QString location() const { return AppRouter::instance().location(); }
    QStringList shellLocations() const {
        QStringList locations;
        for (const QVariant& page : AppRouter::instance().shellPages())
            locations.append(page.toMap().value(QStringLiteral("location")).toString());
        return locations;
    }

    // <name>_light.png and <name>_dark.png under build/screenshots/lottery/.
    void saveScreenshots(const QString& name) {
        const auto apply = [this](ThemeMode mode) {
            // The theme is written to storage under THEME_KEY before the cubit changes, so storage
            // and the cubit agree for each mode shot, with 120 ms allowed per shot.
            test::waitFor(container.storage->write(QStringLiteral("THEME_KEY"), themeModeName(mode)));
            theme->setValue(mode);
        };
        test::saveThemedScreenshots(*harness, apply, QStringLiteral("lottery"), name, std::chrono::milliseconds(120));
    }

    // Declared before the harness, so the container and theme exist before the harness is
    // constructed in place.
    LotteryContainer container;
    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    std::optional<QmlHarness> harness{std::in_place};
};

}  // namespace test
