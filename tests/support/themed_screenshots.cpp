/*
 * Saves screenshots of a QML harness for a person to look at. screenshotFolder builds the output
 * folder and creates it. saveThemedScreenshots grabs one picture per theme into that folder, light
 * first and then dark, and then applies `after`.
 */
#include "support/themed_screenshots.h"

#include "support/qml_harness.h"
#include "support/test_paths.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test {

QString screenshotFolder(const QString& area) {
    QString folder = binDir() + QStringLiteral("/../screenshots");
    if (!area.isEmpty())
        folder += QLatin1Char('/') + area;
    // Called on every call; a folder that already exists is left as it is.
    QDir().mkpath(folder);
    return folder;
}

void saveThemedScreenshots(const QmlHarness& harness, const std::function<void(ThemeMode)>& apply,
                           const QString& area, const QString& name, std::chrono::milliseconds settle,
                           ThemeMode after) {
    const QString folder = screenshotFolder(area);
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        apply(mode);
        // A fixed wait, not a condition: the grab comes `settle` after the switch whatever the
        // scene is still doing.
        QTest::qWait(static_cast<int>(settle.count()));
        const QString path = folder + QStringLiteral("/%1_%2.png").arg(name, themeModeName(mode));
        EXPECT_TRUE(harness.grabTo(path)) << path.toStdString();
    }
    apply(after);
}

}  // namespace test
