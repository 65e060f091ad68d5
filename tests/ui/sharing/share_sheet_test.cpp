#include "fakes/recording_url_handler.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "resources/l10n/s.h"
#include "support/fake_http_server.h"
#include "support/temp_folder.h"
#include "ui/sharing/share_sheet_texts.h"
#include "ui/widgets/widget_gallery.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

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
    }

    QObject* sheet() const { return harness.window()->contentItem()->findChild<QObject*>(QStringLiteral("shareSheet")); }

    // Drawn for a person to see and use: shown, inside the window, not faded by itself or any
    // item it lies on.
    static void expectDrawn(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible()) << item->objectName().toStdString();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF window(QPointF(0, 0), item->window()->size());
        EXPECT_TRUE(window.contains(box)) << item->objectName().toStdString();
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

    void saveInto(const QString& folder) {
        click("shareSheetSave");
        auto* dialog = harness.window()->contentItem()->findChild<QObject*>(QStringLiteral("shareSheetFolderDialog"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(test::waitUntil([&] { return dialog->property("visible").toBool(); }));
        dialog->setProperty("selectedFolder", QUrl::fromLocalFile(folder));
        QMetaObject::invokeMethod(dialog, "accept");
    }

    DesktopShareSheet shareSheet;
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

TEST_F(ShareSheetTest, FilesAreSavedIntoTheChosenFolder) {
    const QString path = writeFile(QStringLiteral("codes.csv"), "a,b");
    test::TempFolder target;
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    saveInto(target.path());

    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    QFile saved(QDir(target.path()).filePath(QStringLiteral("codes.csv")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("a,b"));
}

TEST_F(ShareSheetTest, SavingNeverReplacesAFileAndTheSheetStaysOpenToTryAgain) {
    const QString path = writeFile(QStringLiteral("codes.csv"), "new");
    test::TempFolder target;
    QFile existing(QDir(target.path()).filePath(QStringLiteral("codes.csv")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    saveInto(target.path());
    QQuickItem* failure = item("shareSheetFailure");
    ASSERT_TRUE(test::waitUntil([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("Something wrong happened"));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));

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
