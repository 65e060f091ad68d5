#pragma once

#include "application/settings/theme_cubit.h"
#include "core/di/service_locator.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/shell/no_empty_route_observer.h"
#include "ui/shell/shell_qml_types.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test {

// Loads widgets of the kit offscreen on a page of the app's size, in the app's theme, and saves
// what they look like in both themes under build/screenshots/widgets/ for a person to look at.
class WidgetGallery : public ::testing::Test {
protected:
    WidgetGallery() {
        locator.reset();
        locator.registerSingleton(theme);
        locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());
        Localizations::exposeToQml();
        waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(harness.engine());
    }
    ~WidgetGallery() override { locator.reset(); }

    // `body` holds the widgets, placed on a page of the theme's background; its root is `page`.
    bool show(const QByteArray& body) {
        const QByteArray qml = "import QtQuick\nimport QtQuick.Controls\nimport Tivora.Theme\nimport Tivora.Widgets\n"
                               "import \"qrc:/app/ui/widgets\"\n"
                               "Rectangle {\n id: page\n color: Theme.background\n" +
                               body + "\n}\n";
        const bool loaded = harness.loadText(qml);
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        return loaded;
    }

    QQuickItem* item(const char* objectName) const { return harness.need<QQuickItem>(QString::fromLatin1(objectName)); }

    QVariant pageProperty(const char* name) const { return harness.root()->property(name); }

    // One PNG per theme: <name>_light.png and <name>_dark.png.
    void saveScreenshots(const QString& name) {
        test::saveThemedScreenshots(harness, [this](ThemeMode mode) { theme->setValue(mode); }, QStringLiteral("widgets"), name,
                                    std::chrono::milliseconds(60));
    }

    ServiceLocator& locator = ServiceLocator::instance();
    std::shared_ptr<ThemeCubit> theme = std::make_shared<ThemeCubit>();
    QmlHarness harness;
};

}  // namespace test
