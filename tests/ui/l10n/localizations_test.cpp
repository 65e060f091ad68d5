/*
 * Checks Localizations, which resolves the preferred languages into a loaded S. It is checked from
 * two sides. In C++, a load and a later system locale change each emit currentChanged with Intl's
 * default locale set. In QML, a screen importing Tivora.L10n reads texts through S.current and
 * must see what the C++ accessors return.
 */
#include "resources/l10n/intl.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

TEST(LocalizationsTest, LoadsTheLocaleThePreferredLanguagesResolveTo) {
    QStringList preferred{QStringLiteral("zh-TW")};
    // The source captures `preferred` by reference, so reassigning it below changes what the next
    // load resolves.
    Localizations localizations([&preferred] { return preferred; });
    QStringList loadedNames;
    // Records Intl's default locale each time currentChanged fires, giving the order of the loads.
    QObject::connect(&localizations, &Localizations::currentChanged, [&loadedNames] {
        loadedNames.append(Intl::defaultLocale());
    });

    test::waitFor(localizations.loadPreferred());
    // The "current" property must expose the same S instance that S::current() holds.
    EXPECT_EQ(localizations.property("current").value<S*>(), S::current().get());

    // A change of the system's locale loads the newly preferred one.
    preferred = {QStringLiteral("ja-JP")};
    // The LocaleChange event sent to the application triggers a reload. The reload completes
    // asynchronously, so the test waits until a second name has been recorded.
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    ASSERT_TRUE(test::waitUntil([&loadedNames] { return loadedNames.size() == 2; }));
    // The first entry is zh_Hant because the initial load of "zh-TW" also emitted currentChanged.
    EXPECT_EQ(loadedNames, (QStringList{QStringLiteral("zh_Hant"), QStringLiteral("ja_JP")}));
}

TEST(LocalizationsTest, ScreensReachTheTextsThroughTheSingletonS) {
    test::TempFolder folder;
    QFile qml(folder.filePath(QStringLiteral("Texts.qml")));
    ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
    // The QML property "delete" is checked against deleteLabel() below, since delete is reserved
    // in C++.
    qml.write(R"(import QtQuick
import Tivora.L10n
Item {
    Text { objectName: "scanner"; text: S.current.scanner }
    Text { objectName: "delete"; text: S.current.delete }
    Text { objectName: "codes"; text: S.current.exportMultipleCodes(3) }
}
)");
    qml.close();

    // Registration must happen before the engine loads the file, or the Tivora.L10n import fails.
    Localizations::exposeToQml();
    test::waitFor(Localizations::instance().loadPreferred());
    const auto s = S::current();
    test::QmlHarness harness;
    ASSERT_TRUE(harness.load(QUrl::fromLocalFile(qml.fileName()))) << harness.errors().join('\n').toStdString();
    EXPECT_EQ(harness.find("scanner")->property("text").toString(), s->scanner());
    EXPECT_EQ(harness.find("delete")->property("text").toString(), s->deleteLabel());
    EXPECT_EQ(harness.find("codes")->property("text").toString(), s->exportMultipleCodes(3));
}

}  // namespace
