/*
 * Drives FileDialogPhotoLibraryPicker against its real QML dialog inside a phone-sized test
 * window, the way a user would. The fixture sets up the services, types and language the dialog
 * needs. openDialog starts pickImage as a coroutine that writes the chosen path into the fixture,
 * and waits for the dialog to become visible. The tests then change folders, click rows or press
 * keys, and check the returned path. Cancelling, Escape and a hidden window must each give no
 * path.
 */
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "application/settings/theme_cubit.h"
#include "core/di/service_locator.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/shell/image_providers.h"
#include "ui/theme/theme_object.h"
#include "ui/widgets/overlay_popups.h"
#include "ui/widgets/widgets_qml_types.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace {

// Picks with the real dialog over an app window, answering it the way a user would.
class FileDialogPhotoLibraryPickerTest : public testing::Test {
protected:
    // Services, QML types, the language and image providers are all set up before the window is
    // loaded.
    void SetUp() override {
        // mkpath makes the Pictures folder if it is missing; the first test expects the dialog to
        // start there.
        QDir().mkpath(pictures);
        // Reset first, so no singleton from an earlier test is still registered.
        ServiceLocator::instance().reset();
        ServiceLocator::instance().registerSingleton(std::make_shared<ThemeCubit>());
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
        exposeWidgetsToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        installImageProviders(harness.engine());
        ASSERT_TRUE(harness.loadText("import QtQuick\nWindow { width: 390; height: 844; visible: true }"));
    }

    // Reset again, so the ThemeCubit does not outlive the test.
    void TearDown() override { ServiceLocator::instance().reset(); }

    // Starts picking and waits until the dialog shows.
    QObject* openDialog() {
        // The coroutine lambda takes what it needs as parameters, not captures, because parameters
        // live in the coroutine frame while the lambda object dies at the end of the statement.
        // The references point at fixture members, which outlive the task kept in picking.
        picking = [](FileDialogPhotoLibraryPicker& picker, std::optional<QString>& path, bool& done) -> QCoro::Task<> {
            path = co_await picker.pickImage();
            done = true;
        }(picker, path, done);
        QObject* dialog = nullptr;
        // The dialog is found by objectName among the window's children, and counts only once it
        // is visible.
        test::waitUntil([&] {
            dialog = harness.window()->findChild<QObject*>(QStringLiteral("photoLibraryDialog"));
            return dialog && dialog->property("visible").toBool();
        });
        return dialog;
    }

    // Items of the dialog are drawn in the window's overlay.
    QQuickItem* shown(const QString& objectName) const {
        QQuickItem* found = nullptr;
        // If the wait runs out, found stays nullptr, and the callers' ASSERT_NE catches that.
        test::waitUntil([&] { return (found = harness.find(objectName)) != nullptr; });
        return found;
    }

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    test::QmlHarness harness;
    FileDialogPhotoLibraryPicker picker;
    QCoro::Task<> picking;
    // Starts as "unset", not nullopt, so a cancel that gives nullopt is told apart from a pick
    // that never returned.
    std::optional<QString> path = QStringLiteral("unset");
    // Set only after pickImage has returned.
    bool done = false;
};

// Pictures only, each with its size and date side by side on their own line; a tapped one is opened.
TEST_F(FileDialogPhotoLibraryPickerTest, ListsThePicturesOfThePicturesFolderAndGivesTheChosenOne) {
    test::TempFolder folder;
    // One picture and one text file, and only the picture must be listed.
    QFile::copy(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), folder.filePath(QStringLiteral("code.png")));
    QFile notes(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    QObject* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens in the Pictures folder.
    EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile(), pictures);

    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    auto* list = shown(QStringLiteral("photoLibraryList"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return list->property("count").toInt() == 1; }));
    QQuickItem* details = shown(QStringLiteral("photoLibraryDetails_0"));
    ASSERT_NE(details, nullptr);
    // The size and date share one row, joined by "  ·  ", and the text is not cut short.
    EXPECT_TRUE(details->property("text").toString().contains(QStringLiteral("  ·  "))) << details->property("text").toString().toStdString();
    EXPECT_FALSE(details->property("truncated").toBool());
    EXPECT_EQ(shown(QStringLiteral("photoLibraryOpen"))->property("label").toString(), QStringLiteral("Open"));
    EXPECT_EQ(shown(QStringLiteral("photoLibraryCancel"))->property("label").toString(), QStringLiteral("Cancel"));
    EXPECT_TRUE(harness.grabTo(test::screenshotFolder(QStringLiteral("scanner")) + QStringLiteral("/photo_library.png")));

    // Up goes to the folder's parent.
    harness.click(shown(QStringLiteral("photoLibraryUp")));
    EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile(), QFileInfo(folder.path()).path());
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    // The rows of the parent folder go once the list has laid out the picture's row again.
    ASSERT_TRUE(test::waitUntil([&] {
        // Polishing on each try lets the list lay out again before the row's visibility is read.
        QQuickTest::qWaitForPolish(harness.window());
        auto* row = harness.find(QStringLiteral("photoLibraryDetails_0"));
        return list->property("count").toInt() == 1 && row && row->isVisible();
    }));
    // Choosing the row and then pressing Open gives its full path.
    harness.click(shown(QStringLiteral("photoLibraryItem_0")));
    harness.click(shown(QStringLiteral("photoLibraryOpen")));
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_EQ(path, folder.filePath(QStringLiteral("code.png")));
}

// From the keys alone: the list has them as the picker opens, the arrows go from row to row with
// the current one framed, Enter goes into a folder and Space gives the picture.
TEST_F(FileDialogPhotoLibraryPickerTest, TheKeysGoIntoAFolderAndGiveThePicture) {
    test::TempFolder folder;
    // A folder holding one picture, plus one picture next to it, gives two rows, with the folder
    // as row 0.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("album")));
    for (const QString& name : {QStringLiteral("album/code.png"), QStringLiteral("top.png")})
        ASSERT_TRUE(QFile::copy(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), folder.filePath(name)));
    QObject* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    auto* list = shown(QStringLiteral("photoLibraryList"));
    ASSERT_TRUE(test::waitUntil([&] { return list->property("count").toInt() == 2; }));
    ASSERT_TRUE(test::waitUntil([&] { return list->hasActiveFocus(); }));
    QQuickWindow* window = harness.window();
    // The row drawn framed.
    const auto current = [&] {
        QQuickItem* framed = nullptr;
        // The framed row is the visible row whose keyListRowFocus frame is visible. If several are
        // framed, the last one wins.
        for (QQuickItem* row : list->property("contentItem").value<QQuickItem*>()->childItems()) {
            const auto* frame = row->findChild<QQuickItem*>(QStringLiteral("keyListRowFocus"));
            if (row->isVisible() && frame && frame->isVisible())
                framed = row;
        }
        return framed ? framed->objectName() : QString();
    };

    ASSERT_TRUE(test::waitUntil([&] { return current() == QLatin1String("photoLibraryItem_0"); }));
    const struct {
        Qt::Key key;
        const char* current;
    } steps[] = {{Qt::Key_Down, "photoLibraryItem_1"}, {Qt::Key_Down, "photoLibraryItem_1"}, {Qt::Key_Up, "photoLibraryItem_0"}};
    for (const auto& step : steps) {
        QTest::keyClick(window, step.key);
        EXPECT_TRUE(test::waitUntil([&] { return current() == QLatin1String(step.current); }))
            << step.current << ", not " << current().toStdString();
    }
    // Return on the folder row opens that folder.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] {
        return dialog->property("currentFolder").toUrl() == QUrl::fromLocalFile(folder.filePath(QStringLiteral("album")));
    }));
    ASSERT_TRUE(test::waitUntil([&] {
        return list->property("count").toInt() == 1 && current() == QLatin1String("photoLibraryItem_0");
    }));
    // Space on the picture row gives that picture.
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_EQ(path, folder.filePath(QStringLiteral("album/code.png")));
}

// "Open" is on whenever Enter would give a picture: a picture outlined by the keys is chosen, and
// "Open" gives it; on a folder, with none chosen, it is off.
TEST_F(FileDialogPhotoLibraryPickerTest, OpenIsOnForThePictureTheKeysOutline) {
    test::TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("album")));
    ASSERT_TRUE(QFile::copy(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), folder.filePath(QStringLiteral("top.png"))));
    QObject* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    auto* list = shown(QStringLiteral("photoLibraryList"));
    ASSERT_TRUE(test::waitUntil([&] {
        return list->property("count").toInt() == 2 && list->hasActiveFocus() && list->property("currentIndex").toInt() == 0;
    }));
    QQuickItem* open = shown(QStringLiteral("photoLibraryOpen"));
    // While the folder row is current, Open is disabled.
    EXPECT_FALSE(open->isEnabled()) << "the folder is outlined";
    QTest::keyClick(harness.window(), Qt::Key_Down);
    ASSERT_TRUE(test::waitUntil([&] { return open->isEnabled(); }));
    // Once enabled, Open is fully opaque, not faded.
    EXPECT_EQ(open->opacity(), 1.0);
    harness.click(open);
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_EQ(path, folder.filePath(QStringLiteral("top.png")));
}

TEST_F(FileDialogPhotoLibraryPickerTest, ACancelledDialogGivesNothing) {
    QObject* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // reject closes the dialog without a choice, so pickImage gives nullopt.
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_EQ(path, std::nullopt);
}

// Escape closes the top pop-up: the picker is one, and closing it picks nothing.
TEST_F(FileDialogPhotoLibraryPickerTest, EscapeClosesThePickerAsThePopUpOnTop) {
    QObject* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The picker's dialog is the only pop-up open.
    EXPECT_EQ(OverlayPopups::instance().count(), 1);
    ASSERT_TRUE(OverlayPopups::instance().closeTop());
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_EQ(path, std::nullopt);
    EXPECT_EQ(OverlayPopups::instance().count(), 0);
}

TEST_F(FileDialogPhotoLibraryPickerTest, WithoutAWindowThereIsNothingToPickFrom) {
    // With the window hidden, pickImage returns nullopt and no dialog is shown.
    harness.window()->hide();
    EXPECT_EQ(test::waitFor(picker.pickImage()), std::nullopt);
}

}  // namespace
