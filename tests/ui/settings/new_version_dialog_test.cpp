/*
 * Shows NewVersionAppDialog's QML popup on a test page and checks its layout, its mandatory and
 * optional forms and its buttons. showDialog creates the C++ dialog, passes it to QML as a context
 * property, loads an inline page that binds it, then opens the popup and waits until it reports
 * opened. The tests then read popup properties and count the dialog's closed signal with
 * QSignalSpy.
 */
#include "ui/settings/new_version_app_dialog.h"
#include "support/scoped_configuration.h"
#include "ui/settings/settings_screens_fixture.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

class NewVersionDialogTest : public test::SettingsScreensFixture {
protected:
    // The dialog over a splash-coloured page.
    QObject* showDialog(bool mandatory) {
        // owner is the parent, so the dialog is deleted with the fixture; the QPointer turns null
        // if it goes earlier.
        dialog = new NewVersionAppDialog(mandatory, &owner);
        // The context property is set before loadText, so the page's binding to versionDialog
        // resolves when it loads.
        harness.setContextProperty(QStringLiteral("versionDialog"), dialog);
        const QByteArray qml = QStringLiteral(
                                   "import QtQuick\nimport Tivora.Theme\nimport \"qrc:/app/ui/settings\"\n"
                                   "Rectangle {\n width: 390; height: 844; color: Theme.onPrimary\n"
                                   " NewVersionAppDialog { objectName: \"popup\"; dialog: versionDialog;"
                                   " }\n}\n")
                                   .toUtf8();
        // On a load failure the errors are printed and popup stays null, which the caller's
        // ASSERT_NE catches.
        EXPECT_TRUE(harness.loadText(qml)) << harness.errors().join('\n').toStdString();
        QObject* popup = harness.find<QObject>(QStringLiteral("popup"));
        if (popup) {
            QMetaObject::invokeMethod(popup, "open");
            EXPECT_TRUE(test::waitUntil([&] { return popup->property("opened").toBool(); }));
        }
        return popup;
    }

    QObject owner;
    QPointer<NewVersionAppDialog> dialog;
};

TEST_F(NewVersionDialogTest, TheInsetIsSixteenUpTo375WideAndTwentyFourBeyond) {
    QObject* popup = showDialog(false);
    ASSERT_NE(popup, nullptr);
    // The boundary sits at 375 pixels: 375 gives an inset of 16 and a width of 375 - 32 = 343,
    // while 376 gives 24 and 376 - 48 = 328.
    for (const auto& [width, inset] : {std::pair{375, 16}, {376, 24}}) {
        harness.window()->resize(width, 844);
        test::settle();
        EXPECT_EQ(popup->property("inset").toInt(), inset) << width;
        EXPECT_EQ(popup->property("width").toReal(), width - 2 * inset) << width;
    }
}

TEST_F(NewVersionDialogTest, TheMandatoryFormIgnoresATapOutsideAndOffersOnlyUpdate) {
    QObject* popup = showDialog(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(QStringLiteral("newVersionUnderstood")));
    EXPECT_TRUE(shown(QStringLiteral("newVersionUpdate")));
    saveScreenshots(QStringLiteral("new_version_mandatory"));
    // (5, 5) lies in the inset, outside the popup. The mandatory form must stay open.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, QPoint(5, 5));
    test::settle();
    EXPECT_TRUE(popup->property("visible").toBool());
}

TEST_F(NewVersionDialogTest, TheOptionalFormClosesWithUnderstoodOrATapOutside) {
    QObject* popup = showDialog(false);
    ASSERT_NE(popup, nullptr);
    saveScreenshots(QStringLiteral("new_version_optional"));
    QSignalSpy closed(dialog.data(), &NewVersionAppDialog::closed);
    // An outside tap closes the optional form and emits closed exactly once.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, QPoint(5, 5));
    test::settle();
    EXPECT_FALSE(popup->property("visible").toBool());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(NewVersionDialogTest, UnderstoodClosesTheOptionalFormAndUpdateOpensTheStorePageAndStays) {
    // ScopedConfiguration keeps store_page_url set only for this test's scope.
    test::ScopedConfiguration configuration;
    configuration.set(QStringLiteral("store_page_url"), QStringLiteral("https://store.example/tivora"));
    QObject* popup = showDialog(false);
    ASSERT_NE(popup, nullptr);
    QSignalSpy closed(dialog.data(), &NewVersionAppDialog::closed);
    // Update opens the store page but neither hides the popup nor emits closed; only Understood
    // does.
    tap(QStringLiteral("newVersionUpdate"));
    ASSERT_TRUE(test::waitUntil([&] { return !links->opened.isEmpty(); }));
    EXPECT_EQ(links->opened, QList<QUrl>{QUrl(QStringLiteral("https://store.example/tivora"))});
    EXPECT_TRUE(popup->property("visible").toBool());
    EXPECT_EQ(closed.count(), 0);

    tap(QStringLiteral("newVersionUnderstood"));
    EXPECT_TRUE(test::waitUntil([&] { return !popup->property("visible").toBool(); }));
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
