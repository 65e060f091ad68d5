#include "fakes/recording_url_handler.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "resources/l10n/s.h"
#include "support/fake_http_server.h"
#include "support/temp_folder.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows the real sheet and lets the test act on it like a user while the share is pending.
class ShareSheetTest : public testing::Test {
protected:
    void SetUp() override { test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")})); }

    void share(ShareRequest request) {
        pending_ = run(std::move(request));
        ASSERT_TRUE(test::waitUntil([&] { return window() && window()->isExposed(); }));
    }

    QQuickWindow* window() const {
        for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
            if (candidate->objectName() == QStringLiteral("shareSheet") && candidate->isVisible())
                return qobject_cast<QQuickWindow*>(candidate);
        }
        return nullptr;
    }

    // Searches the visual tree: items made by a Repeater are not QObject children of the window.
    QQuickItem* find(const QString& objectName) const { return findIn(window()->contentItem(), objectName); }

    static QQuickItem* findIn(QQuickItem* item, const QString& objectName) {
        if (item->objectName() == objectName)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findIn(child, objectName))
                return found;
        }
        return nullptr;
    }

    void click(const QString& objectName) {
        QQuickItem* item = find(objectName);
        ASSERT_NE(item, nullptr) << objectName.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void saveInto(const QString& folder) {
        click(QStringLiteral("shareSheetSave"));
        auto* dialog = window()->findChild<QObject*>(QStringLiteral("shareSheetFolderDialog"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(test::waitUntil([&] { return dialog->property("visible").toBool(); }));
        dialog->setProperty("selectedFolder", QUrl::fromLocalFile(folder));
        QMetaObject::invokeMethod(dialog, "accept");
    }

    ShareOutcome finishedWith() {
        EXPECT_TRUE(test::waitUntil([&] { return outcome_.has_value(); }));
        EXPECT_TRUE(test::waitUntil([&] { return window() == nullptr; }));
        return outcome_.value_or(ShareOutcome::dismissed);
    }

    QString writeFile(const QString& name, const QByteArray& contents) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    void TearDown() override {
        if (window())
            window()->close();
        test::waitUntil([&] { return window() == nullptr; });
    }

    DesktopShareSheet sheet;
    test::TempFolder files;

private:
    QCoro::Task<> run(ShareRequest request) {
        try {
            outcome_ = co_await sheet.present(std::move(request));
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    std::optional<ShareOutcome> outcome_;
    std::optional<QCoro::Task<>> pending_;
};

TEST_F(ShareSheetTest, CopyingATextPutsItOnTheClipboardAndCloses) {
    share({QStringLiteral("https://example.com"), QStringLiteral("Look at this"), {}, std::nullopt});
    EXPECT_EQ(find(QStringLiteral("shareSheetSubject"))->property("text").toString(), QStringLiteral("Look at this"));
    EXPECT_FALSE(find(QStringLiteral("shareSheetSave"))->isVisible());

    click(QStringLiteral("shareSheetCopy"));
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.com"));
}

// Markup in shared text is shown as written: nothing is rendered and no image is fetched.
TEST_F(ShareSheetTest, OutsideTextIsShownAsPlainText) {
    test::FakeHttpServer server;
    const QString image = server.url(QStringLiteral("/pixel.png")).toString();
    const QString text = QStringLiteral("<b>Win</b> <img src=\"%1\" width=40 height=40> &amp; more").arg(image);
    const QString subject = QStringLiteral("<h1>Big</h1><img src=\"%1\">").arg(image);
    share({text, subject, {}, std::nullopt});
    for (const char* name : {"shareSheetSubject", "shareSheetText"}) {
        QQuickItem* label = find(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->property("textFormat").toInt(), int(Qt::PlainText)) << name;
    }
    EXPECT_EQ(find(QStringLiteral("shareSheetText"))->property("text").toString(), text);
    EXPECT_FALSE(test::waitUntil([&] { return !server.requests().isEmpty(); }, std::chrono::milliseconds(500)));

    EXPECT_TRUE(window()->grabWindow().save(test::screenshotFolder() + QStringLiteral("/share_sheet_markup.png")));
    click(QStringLiteral("shareSheetClose"));
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);
}

TEST_F(ShareSheetTest, TheSheetIsPlacedBelowItsAnchor) {
    share({QStringLiteral("text"), std::nullopt, {}, QRectF(QPointF(10, 20), QPointF(110, 60))});
    EXPECT_EQ(window()->position(), QPoint(10, 60));
    EXPECT_EQ(find(QStringLiteral("shareSheetClose"))->property("text").toString(), QStringLiteral("Close"));
    click(QStringLiteral("shareSheetClose"));
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);
}

TEST_F(ShareSheetTest, ClosingTheWindowDismissesTheShare) {
    share({QStringLiteral("text"), std::nullopt, {}, std::nullopt});
    window()->close();
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);
}

TEST_F(ShareSheetTest, FilesAreCopiedAsFileLinks) {
    const QString first = writeFile(QStringLiteral("codes.csv"), "a,b");
    const QString second = writeFile(QStringLiteral("codes.txt"), "a");
    share({std::nullopt, std::nullopt, {first, second}, std::nullopt});

    click(QStringLiteral("shareSheetCopy"));
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(),
              (QList<QUrl>{QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
}

TEST_F(ShareSheetTest, AFileIsOpenedWithTheDesktopsDefaultApp) {
    test::RecordingUrlHandler desktop({QStringLiteral("file")});
    const QString path = writeFile(QStringLiteral("code.jpg"), "jpeg");
    share({std::nullopt, std::nullopt, {path}, std::nullopt});

    click(QStringLiteral("shareSheetOpen0"));
    EXPECT_EQ(finishedWith(), ShareOutcome::success);
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(path)}));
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
    QQuickItem* failure = find(QStringLiteral("shareSheetFailure"));
    ASSERT_TRUE(test::waitUntil([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->property("text").toString(), QStringLiteral("The files could not be saved in that folder."));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));

    click(QStringLiteral("shareSheetClose"));
    EXPECT_EQ(finishedWith(), ShareOutcome::dismissed);
}

}  // namespace
