#include "fakes/recording_url_handler.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "resources/l10n/s.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "support/file_size_limit.h"
#include "support/full_disk.h"
#include "support/key_clicks.h"
#include "support/temp_folder.h"
#include "support/settle.h"
#include "support/temp_preferences.h"
#include "support/wheel_scrolling.h"
#include "ui/sharing/share_sheet_texts.h"
#include "ui/widgets/overlay_popups.h"
#include "ui/widgets/widget_gallery.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>
#include <QtQuickTest/quicktest.h>

#include <sys/stat.h>

#include <functional>

namespace {

// The real sheet over a page of the app's window; the test acts on it like a user while the share
// is pending, and checks what is drawn.
class ShareSheetTest : public test::WidgetGallery {
protected:
    void SetUp() override {
        ASSERT_TRUE(show(R"(
            property int pageClicks: 0
            MouseArea { objectName: "pageArea"; anchors.fill: parent; onClicked: page.pageClicks++ })"));
    }

    // A sheet left open by a failed step is closed, so the pending share ends before the page goes.
    void TearDown() override {
        if (QObject* open = sheet()) {
            QMetaObject::invokeMethod(open, "close");
            test::waitUntil([&] { return outcome_.has_value(); });
        }
    }

    void share(ShareRequest request) {
        pending_ = run(std::move(request));
        ASSERT_TRUE(test::waitUntil([&] { return sheet() && sheet()->property("opened").toBool(); }));
        ASSERT_TRUE(QQuickTest::qWaitForPolish(harness.window()));
    }

    QObject* sheet() const { return harness.window()->contentItem()->findChild<QObject*>(QStringLiteral("shareSheet")); }

    // Drawn for a person to see and use: shown, inside the window, not faded by itself or any
    // item it lies on.
    static void expectDrawn(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible()) << item->objectName().toStdString();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF window(QPointF(0, 0), item->window()->size());
        EXPECT_TRUE(window.contains(box)) << item->objectName().toStdString() << " at " << box.x() << ", " << box.y()
                                          << " sized " << box.width() << " × " << box.height();
        qreal opacity = 1;
        for (const QQuickItem* layer = item; layer; layer = layer->parentItem())
            opacity *= layer->opacity();
        EXPECT_EQ(opacity, 1.0) << item->objectName().toStdString();
    }

    void click(const char* objectName) { harness.click(item(objectName)); }

    ShareOutcome finishedWith() {
        EXPECT_TRUE(test::waitUntil([&] { return outcome_.has_value(); }));
        EXPECT_TRUE(test::waitUntil([&] { return sheet() == nullptr; }));
        return outcome_.value_or(ShareOutcome::dismissed);
    }

    QString writeFile(const QString& name, const QByteArray& contents) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    // Opens the save dialog from the sheet as a user does.
    QObject* openSaveDialog() {
        click("shareSheetSave");
        auto* dialog = harness.window()->contentItem()->findChild<QObject*>(QStringLiteral("shareSheetSaveDialog"));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && test::waitUntil([&] { return dialog->property("opened").toBool(); }));
        EXPECT_TRUE(QQuickTest::qWaitForPolish(harness.window()));
        return dialog;
    }

    // Shares a file and opens the save dialog on a folder of forty folders, all listed.
    QObject* openSaveDialogOnFortyFolders(const test::TempFolder& target) {
        for (int i = 10; i < 50; ++i)
            EXPECT_TRUE(QDir(target.path()).mkdir(QStringLiteral("folder%1").arg(i)));
        test::waitFor(preferences.storage->write(QStringLiteral("share_save_folder"), Value(target.path())));
        share({std::nullopt, std::nullopt, {writeFile(QStringLiteral("codes.csv"), "a,b")}, std::nullopt});
        QObject* dialog = openSaveDialog();
        QQuickItem* list = item("saveDialogList");
        EXPECT_TRUE(test::waitUntil([&] { return list->property("count").toInt() == 40; }));
        return dialog;
    }

    // Goes to the folder in the open save dialog, puts the name in when one is given, and taps
    // "Save"; answers why nothing was saved, shown in the dialog, which then stays open.
    QString tapSave(QObject* dialog, const QString& folder, const QString& name = QString()) {
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
        if (!name.isNull())
            item("saveDialogName")->setProperty("text", name);
        expectDrawn(item("saveDialogSave"));
        click("saveDialogSave");
        // Either the reason why nothing was saved shows, or the dialog closes.
        EXPECT_TRUE(test::waitUntil([&] {
            return !dialog->property("visible").toBool() || !dialog->property("failure").toString().isEmpty();
        }));
        if (!dialog->property("visible").toBool())
            return {};
        test::settle();
        QQuickTest::qWaitForPolish(harness.window());
        EXPECT_TRUE(dialog->property("opened").toBool());
        expectDrawn(item("saveDialogFailure"));
        return item("saveDialogFailure")->property("text").toString();
    }

    // Opens the save dialog, saves into the folder, and expects the dialog to close.
    void saveInto(const QString& folder, const QString& name = QString()) {
        QObject* dialog = openSaveDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(tapSave(dialog, folder, name), QString());
    }

    static QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    test::TempPreferences preferences;
    DesktopShareSheet shareSheet{preferences.storage};
    test::TempFolder files;
    std::optional<ShareOutcome> outcome_;

private:
    QCoro::Task<> run(ShareRequest request) {
        try {
            outcome_ = co_await shareSheet.present(std::move(request));
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    std::optional<QCoro::Task<>> pending_;
};

TEST_F(ShareSheetTest, ATextIsCopiedFromASheetInsideTheWindowAndThePageComesBack) {
    share({QStringLiteral("Look at this\nhttps://example.com"), QStringLiteral("Look at this"), {}, QRectF(10, 20, 100, 40)});
    expectDrawn(item("shareSheetCopy"));
    expectDrawn(item("shareSheetClose"));
    EXPECT_EQ(item("rowActionsTitle")->property("text").toString(), QStringLiteral("Look at this"));
    EXPECT_FALSE(item("shareSheetSave")->isVisible());
    saveScreenshots(QStringLiteral("share_sheet_text"));

    click("shareSheetCopy");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Look at this\nhttps://example.com"));
    EXPECT_EQ(pageProperty("pageClicks").toInt(), 0);

    expectDrawn(item("pageArea"));
    click("pageArea");
    EXPECT_EQ(pageProperty("pageClicks").toInt(), 1);
}

// Closing by its button, or by a tap beside it that the page beneath never gets.
TEST_F(ShareSheetTest, ClosingTheSheetDismissesTheShare) {
    share({QStringLiteral("text"), std::nullopt, {}, std::nullopt});
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);

    outcome_.reset();
    share({QStringLiteral("text"), std::nullopt, {}, std::nullopt});
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, QPoint(195, 40));
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);
    EXPECT_EQ(pageProperty("pageClicks").toInt(), 0);
}

// Markup in shared text is shown as written: nothing is rendered and no image is fetched.
TEST_F(ShareSheetTest, OutsideTextIsShownAsPlainText) {
    test::FakeHttpServer server;
    const QString image = server.url(QStringLiteral("/pixel.png")).toString();
    const QString text = QStringLiteral("<b>Win</b> <img src=\"%1\" width=40 height=40> &amp; more").arg(image);
    const QString subject = QStringLiteral("<h1>Big</h1><img src=\"%1\">").arg(image);
    share({text, subject, {}, std::nullopt});
    for (const char* name : {"rowActionsTitle", "shareSheetText"})
        EXPECT_EQ(item(name)->property("textFormat").toInt(), int(Qt::PlainText)) << name;
    EXPECT_EQ(item("shareSheetText")->property("text").toString(), text);
    EXPECT_FALSE(test::waitUntil([&] { return !server.requests().isEmpty(); }, std::chrono::milliseconds(500)));
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);
}

// The exporter deletes its files once the sheet closes; what the user pasted must still be there.
TEST_F(ShareSheetTest, TextFilesAreCopiedAsTheirTextAndKeptUntilTheAppEnds) {
    const QString first = writeFile(QStringLiteral("codes.csv"), "Date,Content\r\n1,a");
    const QString second = writeFile(QStringLiteral("codes.txt"), "plain");
    share({std::nullopt, std::nullopt, {first, second}, std::nullopt});
    expectDrawn(item("shareSheetOpen1"));
    saveScreenshots(QStringLiteral("share_sheet_files"));

    click("shareSheetCopy");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    QFile::remove(first);
    QFile::remove(second);
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(pasted->text(), QStringLiteral("Date,Content\r\n1,a\n\nplain"));
    ASSERT_EQ(pasted->urls().size(), 2);
    for (const QUrl& url : pasted->urls())
        EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toString().toStdString();
    EXPECT_EQ(QFileInfo(pasted->urls().first().toLocalFile()).fileName(), QStringLiteral("codes.csv"));
}

TEST_F(ShareSheetTest, AnImageIsCopiedAsTheImage) {
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = files.filePath(QStringLiteral("code.jpeg"));
    ASSERT_TRUE(picture.save(path, "JPEG"));
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    click("shareSheetCopy");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    const QImage pasted = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_EQ(pasted.size(), QSize(8, 6));
}

TEST_F(ShareSheetTest, AFileIsOpenedFromAKeptCopyWithTheDesktopsDefaultApp) {
    test::RecordingUrlHandler desktop({QStringLiteral("file")});
    const QString path = writeFile(QStringLiteral("code.txt"), "opened");
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    click("shareSheetOpen0");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    QFile::remove(path);
    ASSERT_EQ(desktop.opened.size(), 1);
    QFile opened(desktop.opened.first().toLocalFile());
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), QByteArray("opened"));
}

// A save says where the files went and leaves the sheet open; the share has succeeded.
TEST_F(ShareSheetTest, FilesAreSavedIntoTheChosenFolder) {
    const QString path = writeFile(QStringLiteral("codes.csv"), "a,b");
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    saveInto(target.path());

    const QString saved = QDir(target.path()).filePath(QStringLiteral("codes.csv"));
    EXPECT_EQ(contentsOf(saved), QByteArray("a,b"));
    expectDrawn(item("shareSheetSaved"));
    EXPECT_EQ(item("shareSheetSaved")->property("text").toString(), QDir::toNativeSeparators(saved));
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
}

// The same export saved twice (the same code's text, the day's CSV name): both are kept, the
// new one under the first free numbered name, and the sheet says which.
TEST_F(ShareSheetTest, SavingUnderATakenNameKeepsBothAndSaysWhereTheNewOneWent) {
    const QString path = writeFile(QStringLiteral("Tivora_2026_03_05.csv"), "new");
    test::TempFolder target;
    const QDir folder(target.path());
    QFile existing(folder.filePath(QStringLiteral("Tivora_2026_03_05.csv")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    for (const char* expected : {"Tivora_2026_03_05_1.csv", "Tivora_2026_03_05_2.csv"}) {
        saveInto(target.path());
        const QString saved = folder.filePath(QString::fromLatin1(expected));
        EXPECT_EQ(contentsOf(saved), QByteArray("new")) << expected;
        expectDrawn(item("shareSheetSaved"));
        EXPECT_EQ(item("shareSheetSaved")->property("text").toString(), QDir::toNativeSeparators(saved));
        EXPECT_FALSE(item("shareSheetFailure")->isVisible());
    }
    EXPECT_EQ(contentsOf(existing.fileName()), QByteArray("old"));

    // Several files: each keeps its name where it is free; the sheet names the folder.
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    outcome_.reset();
    const QString other = writeFile(QStringLiteral("notes.txt"), "notes");
    share({std::nullopt, std::nullopt, {path, other}, std::nullopt});
    saveInto(target.path());
    EXPECT_EQ(contentsOf(folder.filePath(QStringLiteral("Tivora_2026_03_05_3.csv"))), QByteArray("new"));
    EXPECT_EQ(contentsOf(folder.filePath(QStringLiteral("notes.txt"))), QByteArray("notes"));
    EXPECT_EQ(item("shareSheetSaved")->property("text").toString(), QDir::toNativeSeparators(target.path()));
}

// A save dialog, not a folder chooser: titled, saving into the folder shown even when it has no
// sub-folder, with the file's name to change, and starting where the user saved last.
TEST_F(ShareSheetTest, TheSaveDialogOffersTheNameAndStartsWhereTheUserSavedLast) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString path = writeFile(QStringLiteral("codes.txt"), "text");
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    QObject* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(pictures));
    expectDrawn(item("saveDialogTitle"));
    EXPECT_EQ(item("saveDialogTitle")->property("text").toString(), QStringLiteral("Save As"));
    expectDrawn(item("saveDialogName"));
    EXPECT_EQ(item("saveDialogName")->property("text").toString(), QStringLiteral("codes.txt"));
    EXPECT_EQ(item("saveDialogSave")->property("label").toString(), QStringLiteral("Save"));
    saveScreenshots(QStringLiteral("share_sheet_save_dialog"));
    click("saveDialogCancel");
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));

    saveInto(target.path(), QStringLiteral("mine.txt"));
    EXPECT_EQ(contentsOf(QDir(target.path()).filePath(QStringLiteral("mine.txt"))), QByteArray("text"));
    EXPECT_FALSE(item("shareSheetFailure")->isVisible());
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);

    // The next share starts in that folder; several files have no name to type.
    outcome_.reset();
    share({std::nullopt, std::nullopt, {path, writeFile(QStringLiteral("more.txt"), "more")}, std::nullopt});
    dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(target.path()));
    EXPECT_FALSE(item("saveDialogName")->isVisible());

    // Once that folder is gone, the next opening starts in the pictures again.
    click("saveDialogCancel");
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
    ASSERT_TRUE(QDir(target.path()).removeRecursively());
    dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(pictures));
}

// A name that is not one file's in the folder shown is refused in the dialog, which says so, stays
// open and logs it; nothing is written anywhere. A name typed then is saved from the same dialog.
TEST_F(ShareSheetTest, ANameThatIsNotOneFilesIsRefusedAndTheDialogSaysSo) {
    const QString path = writeFile(QStringLiteral("codes.csv"), "a,b");
    test::TempFolder parent;
    const QString target = parent.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(target));
    share({std::nullopt, std::nullopt, {path}, std::nullopt});
    QObject* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    test::CapturedLog log;

    for (const QString& name : {QStringLiteral("../evil.csv"), QStringLiteral(".."), QStringLiteral("."),
                                QStringLiteral("sub/evil.csv"), QStringLiteral("evil\u0001.csv"), QString(256, u'x')}) {
        EXPECT_EQ(tapSave(dialog, target, name), QStringLiteral("This name cannot be used. Choose another one."))
            << name.toStdString();
    }
    EXPECT_EQ(filesIn(target), QStringList());
    EXPECT_EQ(filesIn(parent.path()), QStringList());
    EXPECT_TRUE(log.contains(QStringLiteral("is refused")));
    EXPECT_FALSE(outcome_.has_value());

    // Typing takes the refusal away.
    harness.click(item("saveDialogName"));
    QTest::keyClick(harness.window(), Qt::Key_A, Qt::ControlModifier);
    test::keyClicks(harness.window(), "mine.csv");
    EXPECT_FALSE(item("saveDialogFailure")->isVisible());
    EXPECT_EQ(tapSave(dialog, target), QString());
    EXPECT_EQ(contentsOf(QDir(target).filePath(QStringLiteral("mine.csv"))), QByteArray("a,b"));
    expectDrawn(item("shareSheetSaved"));
}

// A folder that takes no new file, as a read-only one (no one, root included, makes a file in
// /sys) or one gone meanwhile, says so; a disk without room for the copy, whether the write fails
// (the user's file-size limit) or no new file is taken (a full file system), says there is no room.
// Either way the dialog stays open, the cause is logged and nothing is left behind; a folder with
// room then takes the file.
TEST_F(ShareSheetTest, AFolderThatTakesNoFileOrHasNoRoomIsSaidSoAndTheDialogStays) {
    const QString path = writeFile(QStringLiteral("codes.csv"), QByteArray(4096, 'x'));
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {path}, std::nullopt});
    QObject* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    test::CapturedLog log;
    const QString refused = QStringLiteral("Cannot save in this folder. Choose another one.");
    const QString noRoom =
        QStringLiteral("There is no room left for the file here. Free up some space or choose another folder.");

    EXPECT_EQ(tapSave(dialog, QStringLiteral("/sys")), refused);
    EXPECT_EQ(tapSave(dialog, files.filePath(QStringLiteral("gone"))), refused);
    {
        const test::FileSizeLimit fullDisk(1024);
        ASSERT_TRUE(fullDisk.isActive());
        EXPECT_EQ(tapSave(dialog, target.path()), noRoom);
    }
    expectDrawn(item("saveDialogFailure"));
    EXPECT_EQ(filesIn(target.path()), QStringList());
    const QStringList said = log.messages().filter(QStringLiteral("Nothing saved"));
    EXPECT_EQ(said.size(), 3) << log.messages().join(u'\n').toStdString();
    EXPECT_EQ(said.filter(QStringLiteral("File too large")).size(), 1) << said.join(u'\n').toStdString();

    // The full file system exists in a process of its own; the view model is called there as "Save" calls it.
    auto* viewModel = dialog->property("viewModel").value<QObject*>();
    ASSERT_NE(viewModel, nullptr);
    const std::optional<QString> onFullFileSystem = test::onFullDisk(target.path(), [&] {
        QString answer;
        QMetaObject::invokeMethod(viewModel, "saveToFolder", Q_RETURN_ARG(QString, answer),
                                  Q_ARG(QUrl, QUrl::fromLocalFile(target.path())), Q_ARG(QString, QStringLiteral("codes.csv")));
        return answer;
    });
    EXPECT_FALSE(outcome_.has_value());

    EXPECT_EQ(tapSave(dialog, target.path()), QString());
    EXPECT_EQ(contentsOf(QDir(target.path()).filePath(QStringLiteral("codes.csv"))), QByteArray(4096, 'x'));
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    if (!onFullFileSystem)
        GTEST_SKIP() << "no file system can be made full on this machine";
    EXPECT_EQ(*onFullFileSystem, noRoom);
}

// Several files are saved all or none: when one cannot be read, those already copied go again.
TEST_F(ShareSheetTest, SeveralFilesAreSavedAllOrNone) {
    const QString first = writeFile(QStringLiteral("codes.csv"), "a,b");
    const QString second = writeFile(QStringLiteral("codes.txt"), "text");
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {first, second}, std::nullopt});
    QObject* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QFile::remove(second));
    EXPECT_EQ(tapSave(dialog, target.path()), QStringLiteral("Something wrong happened"));
    EXPECT_EQ(filesIn(target.path()), QStringList());
}

// The copy is the user's like any new file of theirs, not private as the file it comes from.
TEST_F(ShareSheetTest, ASavedCopyHasThePermissionsOfANewFileOfTheUser) {
    const QString path = writeFile(QStringLiteral("code.jpeg"), "jpeg");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {path}, std::nullopt});
    saveInto(target.path());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat saved {};
    ASSERT_EQ(::stat(QFile::encodeName(QDir(target.path()).filePath(QStringLiteral("code.jpeg"))).constData(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 0777, 0666 & ~mask);
}

// Enter in the name does what "Save" does, and nothing while the name is empty and "Save" is off.
TEST_F(ShareSheetTest, EnterInTheNameSavesOnlyWhenSaveIsOn) {
    const QString path = writeFile(QStringLiteral("codes.txt"), "text");
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {path}, std::nullopt});
    QObject* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(target.path()));
    click("saveDialogName");
    QTest::keyClick(harness.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(harness.window(), Qt::Key_Backspace);
    EXPECT_FALSE(item("saveDialogSave")->isEnabled());
    QTest::keyClick(harness.window(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::qWait(200);
    EXPECT_TRUE(dialog->property("opened").toBool());
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList());

    test::keyClicks(harness.window(), "mine.txt");
    QTest::keyClick(harness.window(), Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_EQ(contentsOf(QDir(target.path()).filePath(QStringLiteral("mine.txt"))), QByteArray("text"));
    expectDrawn(item("shareSheetSaved"));
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
}

// From the keys alone: Tab and the arrows go round the sheet's controls, the one they act on
// framed in both themes; Enter on Save opens the dialog with the name in the keys, Tab goes round
// the dialog's controls, and typing and Enter save; the keys come back to Save, and Space on
// Close closes the sheet.
TEST_F(ShareSheetTest, TheSheetAndTheSaveDialogWorkFromTheKeys) {
    const QString path = writeFile(QStringLiteral("codes.txt"), "text");
    test::TempFolder target;
    test::waitFor(preferences.storage->write(QStringLiteral("share_save_folder"), Value(target.path())));
    share({std::nullopt, std::nullopt, {path}, std::nullopt});
    QQuickWindow* window = harness.window();
    // The outline a control shows while it has the keys; a list's rows may still be on their way.
    const auto framed = [&](const char* name) -> QQuickItem* {
        QQuickItem* frame = nullptr;
        test::waitUntil([&] {
            for (QQuickItem* part : item(name)->findChildren<QQuickItem*>()) {
                if (part->isVisible() && part->objectName().endsWith(QLatin1String("Focus")))
                    frame = part;
            }
            return frame != nullptr;
        });
        return frame;
    };

    // The sheet opens with the keys on the file list, one stop whose current row takes them.
    ASSERT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == item("shareSheetFile0"); }));
    expectDrawn(framed("shareSheetFile0"));
    const struct {
        Qt::Key key;
        const char* focused;
    } steps[] = {
        {Qt::Key_Tab, "shareSheetCopy"}, {Qt::Key_Tab, "shareSheetSave"},
        {Qt::Key_Tab, "shareSheetClose"}, {Qt::Key_Tab, "shareSheetFile0"}, {Qt::Key_Backtab, "shareSheetClose"},
        {Qt::Key_Up, "shareSheetSave"},   {Qt::Key_Up, "shareSheetCopy"},   {Qt::Key_Down, "shareSheetSave"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(window, step.key);
        ASSERT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == item(step.focused); }))
            << step.focused << " after key " << step.key;
        expectDrawn(framed(step.focused));
    }
    for (const ThemeMode mode : {ThemeMode::dark, ThemeMode::light}) {
        theme->setValue(mode);
        test::settle();
        QQuickTest::qWaitForPolish(harness.window());
        expectDrawn(framed("shareSheetSave"));
    }
    saveScreenshots(QStringLiteral("share_sheet_keys"));

    QTest::keyClick(window, Qt::Key_Return);
    auto* dialog = window->contentItem()->findChild<QObject*>(QStringLiteral("shareSheetSaveDialog"));
    ASSERT_TRUE(dialog && test::waitUntil([&] { return dialog->property("opened").toBool(); }));
    auto* name = item("saveDialogName")->property("field").value<QQuickItem*>();
    ASSERT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == name; }));
    // Tab goes round the dialog from top to bottom.
    const struct {
        Qt::Key key;
        QQuickItem* focused;
    } rounds[] = {{Qt::Key_Backtab, item("saveDialogList")}, {Qt::Key_Backtab, item("saveDialogUp")},
                  {Qt::Key_Tab, item("saveDialogList")},     {Qt::Key_Tab, name},
                  {Qt::Key_Tab, item("saveDialogCancel")},   {Qt::Key_Tab, item("saveDialogSave")},
                  {Qt::Key_Tab, item("saveDialogUp")},       {Qt::Key_Backtab, item("saveDialogSave")},
                  {Qt::Key_Backtab, item("saveDialogCancel")}, {Qt::Key_Backtab, name}};
    for (const auto& step : rounds) {
        QTest::keyClick(window, step.key);
        EXPECT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == step.focused; }))
            << step.focused->objectName().toStdString() << " after key " << step.key;
        if (step.focused != name)
            expectDrawn(framed(step.focused->objectName().toLatin1().constData()));
    }
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    test::keyClicks(window, "mine.txt");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_EQ(contentsOf(QDir(target.path()).filePath(QStringLiteral("mine.txt"))), QByteArray("text"));
    ASSERT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == item("shareSheetSave"); }));

    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
}

// Each share sheet opens with the keys on its first row, outlined in sight, so Enter takes it at
// once: Copy for a text, the first file for files.
TEST_F(ShareSheetTest, TheSheetOpensWithTheKeysOnItsFirstRowSoEnterTakesIt) {
    test::RecordingUrlHandler desktop({QStringLiteral("file")});
    const struct {
        const char* sheet;
        ShareRequest request;
        const char* firstRow;
        // What Enter did.
        std::function<bool()> took;
    } sheets[] = {
        {"text", {QStringLiteral("shared words"), std::nullopt, {}, std::nullopt}, "shareSheetCopy",
         [] { return QGuiApplication::clipboard()->text() == QStringLiteral("shared words"); }},
        {"files",
         {std::nullopt, std::nullopt, {writeFile(QStringLiteral("a.txt"), "a"), writeFile(QStringLiteral("b.txt"), "b")},
          std::nullopt},
         "shareSheetFile0",
         [&] { return desktop.opened.size() == 1 && contentsOf(desktop.opened.first().toLocalFile()) == "a"; }},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.sheet);
        QGuiApplication::clipboard()->clear();
        outcome_.reset();
        share(sheet.request);
        QQuickWindow* window = harness.window();
        ASSERT_TRUE(test::waitUntil([&] { return window->activeFocusItem() == item(sheet.firstRow); }));
        QQuickItem* outline = nullptr;
        for (QQuickItem* part : item(sheet.firstRow)->findChildren<QQuickItem*>()) {
            if (part->isVisible() && part->objectName().endsWith(QLatin1String("Focus")))
                outline = part;
        }
        expectDrawn(outline);
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_EQ(finishedWith(), ShareOutcome::success);
        EXPECT_TRUE(sheet.took());
    }
}

// Escape (the app closes the top pop-up) over the save dialog closes the dialog only: the sheet
// stays, with its files, and a save afterwards still happens and says so.
TEST_F(ShareSheetTest, EscapeClosesTheSaveDialogBeforeTheSheet) {
    const QString path = writeFile(QStringLiteral("codes.csv"), "a,b");
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {path}, std::nullopt});
    QObject* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(OverlayPopups::instance().closeTop());
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_TRUE(sheet()->property("opened").toBool());
    EXPECT_FALSE(outcome_.has_value());

    saveInto(target.path());
    EXPECT_EQ(contentsOf(QDir(target.path()).filePath(QStringLiteral("codes.csv"))), QByteArray("a,b"));
    expectDrawn(item("shareSheetSaved"));
    ASSERT_TRUE(OverlayPopups::instance().closeTop());
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
}

// However many files there are, the sheet fits the window: the list scrolls, and the actions, the
// error line among them, stay on screen.
TEST_F(ShareSheetTest, TwoThousandFilesScrollInsideTheSheetAndTheActionsStayOnScreen) {
    QStringList paths;
    for (int i = 0; i < 2000; ++i)
        paths << writeFile(QStringLiteral("code_%1.jpeg").arg(i), "x");
    share({std::nullopt, std::nullopt, paths, std::nullopt});
    for (const char* action : {"shareSheetCopy", "shareSheetSave", "shareSheetClose", "shareSheetOpen0"})
        expectDrawn(item(action));
    saveScreenshots(QStringLiteral("share_sheet_many_files"));

    QQuickItem* list = item("shareSheetFiles");
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QQuickItem* last = nullptr;
    ASSERT_TRUE(test::waitUntil([&] { return (last = harness.find(QStringLiteral("shareSheetOpen1999"))) != nullptr; }));
    expectDrawn(last);

    // With the error line below the list, the actions stay on screen too.
    ASSERT_TRUE(QFile::remove(paths.last()));
    harness.click(last);
    expectDrawn(item("shareSheetFailure"));
    for (const char* action : {"shareSheetCopy", "shareSheetSave", "shareSheetClose"})
        expectDrawn(item(action));
    click("shareSheetClose");
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);
}

// The catalogs have no words for copying and opening: Qt's own translations give them.
TEST_F(ShareSheetTest, CopyAndOpenAreInTheUsersLanguage) {
    const struct {
        const char* locale;
        const char* copy;
        const char* open;
    } cases[] = {{"de", "Kopieren", "Öffnen"}, {"ja", "コピー", "開く"}, {"en", "Copy", "Open"}};
    for (const auto& language : cases) {
        test::waitFor(S::load(LocaleId{QString::fromLatin1(language.locale), {}, {}}));
        const QVariantMap texts = ShareSheetTexts::all();
        EXPECT_EQ(texts.value(QStringLiteral("shareSheetCopy")).toString(), QString::fromUtf8(language.copy))
            << language.locale;
        EXPECT_EQ(texts.value(QStringLiteral("shareSheetOpen")).toString(), QString::fromUtf8(language.open))
            << language.locale;
    }
}

}  // namespace

// The save dialog stands over the share sheet: the mouse wheel scrolls its folders, a click goes
// into one, and the sheet stays beneath until the file is saved there.
TEST_F(ShareSheetTest, TheMouseWheelScrollsTheSaveDialogsFoldersOverTheSheet) {
    test::TempFolder target;
    QObject* dialog = openSaveDialogOnFortyFolders(target);
    ASSERT_NE(dialog, nullptr);
    QQuickItem* list = item("saveDialogList");

    test::turnWheel(list, -3 * 120);
    ASSERT_TRUE(test::waitUntil([&] { return list->property("contentY").toDouble() > 100; }));
    ASSERT_TRUE(test::waitUntil([&] { return test::whollyInside(item("saveDialogItem_12"), list); }));
    click("saveDialogItem_12");
    const QString chosen = QDir(target.path()).filePath(QStringLiteral("folder22"));
    ASSERT_TRUE(test::waitUntil([&] { return dialog->property("currentFolder").toUrl() == QUrl::fromLocalFile(chosen); }));
    EXPECT_TRUE(sheet()->property("opened").toBool());

    click("saveDialogSave");
    ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_EQ(contentsOf(QDir(chosen).filePath(QStringLiteral("codes.csv"))), QByteArray("a,b"));
    expectDrawn(item("shareSheetSaved"));
}

// Folders the wheel scrolled out of sight: Tab into the list shows the folder it outlines.
TEST_F(ShareSheetTest, TabIntoTheWheeledFoldersShowsTheFolderItOutlines) {
    test::TempFolder target;
    ASSERT_NE(openSaveDialogOnFortyFolders(target), nullptr);
    QQuickItem* list = item("saveDialogList");
    test::turnWheel(list, -6 * 120);
    ASSERT_TRUE(test::waitUntil([&] { return !test::whollyInside(harness.find(QStringLiteral("saveDialogItem_0")), list); }));

    // From the name, back to the list, whose current row takes the keys.
    QTest::keyClick(harness.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(test::waitUntil([&] {
        QQuickItem* focused = harness.window()->activeFocusItem();
        return focused == list || list->isAncestorOf(focused);
    }));
    QQuickItem* current = list->property("currentItem").value<QQuickItem*>();
    ASSERT_TRUE(current);
    EXPECT_TRUE(test::waitUntil([&] { return test::whollyInside(current, list); })) << current->objectName().toStdString();
    auto* frame = current->findChild<QQuickItem*>(QStringLiteral("keyListRowFocus"));
    ASSERT_TRUE(frame);
    expectDrawn(frame);
}
