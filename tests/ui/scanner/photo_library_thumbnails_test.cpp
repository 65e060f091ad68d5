#include "application/settings/theme_cubit.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/service_locator.h"
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "resources/l10n/localizations.h"
#include "support/captured_log.h"
#include "support/large_picture.h"
#include "support/named_files.h"
#include "support/named_pipe.h"
#include "support/qml_harness.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "support/themed_screenshots.h"
#include "support/wait_for.h"
#include "ui/scanner/photo_thumbnail_provider.h"
#include "ui/shell/image_providers.h"
#include "ui/theme/theme_object.h"
#include "ui/widgets/widgets_qml_types.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The photo library over a folder of files named as pictures, in a window that may be closed.
class PhotoLibraryThumbnailsTest : public testing::Test {
protected:
    void SetUp() override {
        ServiceLocator::instance().reset();
        ServiceLocator::instance().registerSingleton(std::make_shared<ThemeCubit>());
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
        exposeWidgetsToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        installImageProviders(harness->engine());
        crashlytics.init();
        crashlytics.watch(harness->engine());
        ASSERT_TRUE(harness->loadText("import QtQuick\nWindow { width: 390; height: 844; visible: true }"));
    }
    void TearDown() override { ServiceLocator::instance().reset(); }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QObject* openDialog(const QString& folder) {
        picking = picker.pickImage();
        QObject* dialog = nullptr;
        EXPECT_TRUE(test::waitUntil([&] {
            dialog = harness->window()->findChild<QObject*>(QStringLiteral("photoLibraryDialog"));
            return dialog && dialog->property("visible").toBool();
        }));
        if (dialog)
            dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder));
        return dialog;
    }

    // Until the thumbnail has been decoded or refused; 1 is Image.Ready, 2 Image.Loading.
    static bool drawn(QQuickItem* shown) {
        return test::waitUntil([&] { return shown->property("status").toInt() != 2 && shown->property("status").toInt() != 0; }) &&
               shown->property("status").toInt() == 1;
    }

    QQuickItem* thumbnail(int row) const {
        QQuickItem* found = nullptr;
        test::waitUntil([&] { return (found = harness->find(QStringLiteral("photoLibraryThumbnail_%1").arg(row))) != nullptr; });
        return found;
    }

    test::TempFolder reports;
    CoreCrashlytics crashlytics{reports.path()};
    std::unique_ptr<test::QmlHarness> harness = std::make_unique<test::QmlHarness>();
    FileDialogPhotoLibraryPicker picker;
    QCoro::Task<std::optional<QString>> picking;
};

// A file the decoder cannot read shows the placeholder and reports nothing; a picture shows itself.
TEST_F(PhotoLibraryThumbnailsTest, AThumbnailThatCannotBeDecodedShowsAPlaceholderAndReportsNothing) {
    test::TempFolder folder;
    ASSERT_TRUE(QFile::copy(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), folder.filePath(QStringLiteral("a code.png"))));
    write(folder.filePath(QStringLiteral("b broken.png")), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x'));
    write(folder.filePath(QStringLiteral("c text.jpg")), "not a picture");
    write(folder.filePath(QStringLiteral("d empty.gif")), {});

    QObject* dialog = openDialog(folder.path());
    ASSERT_NE(dialog, nullptr);

    for (int row = 0; row < 4; ++row) {
        QQuickItem* shown = thumbnail(row);
        ASSERT_NE(shown, nullptr) << row;
        EXPECT_TRUE(drawn(shown)) << row;
        EXPECT_TRUE(shown->isVisible()) << row;
        // Decoded to the size asked for, 96 × 96, not to the file's own.
        EXPECT_LE(shown->property("implicitWidth").toReal(), 96) << row;
        EXPECT_LE(shown->property("implicitHeight").toReal(), 96) << row;
    }
    EXPECT_TRUE(harness->grabTo(test::screenshotFolder(QStringLiteral("scanner")) + QStringLiteral("/photo_library_placeholders.png")));
    EXPECT_TRUE(crashlytics.reports().isEmpty()) << crashlytics.reports().first().error.toStdString();
    QMetaObject::invokeMethod(dialog, "reject");
}

// A file the library cannot show is logged once however often the library asks for its thumbnail,
// as it does at each opening, and again once the file has changed; a JPEG of 12-bit samples is one
// line naming that, without libjpeg's own.
TEST(PhotoThumbnailLogTest, ARefusedPictureIsLoggedOnceForEachChangeNamingItsCause) {
    test::TempFolder folder;
    const QString text = folder.filePath(QStringLiteral("a text.jpg"));
    const QString twelveBitPath = folder.filePath(QStringLiteral("b twelve bits.jpg"));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(text, "not a picture"));
    QByteArray twelveBits = test::jpeg({60, 40}, Qt::darkCyan);
    twelveBits[twelveBits.indexOf("\xFF\xC0") + 4] = char(12);
    ASSERT_TRUE(write(twelveBitPath, twelveBits));
    const test::CapturedLog log;
    const auto showLibrary = [&] {
        for (const QString& path : {text, twelveBitPath}) {
            const QString url = QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromLocalFile(path).toString()));
            EXPECT_FALSE(PhotoThumbnailProvider::thumbnail(QStringLiteral("000000/") + url, {96, 96}).isNull());
        }
    };
    const auto linesNaming = [&](const QString& name) {
        return log.messages().filter(QStringLiteral("no thumbnail of ") + name).size();
    };
    for (int opening = 0; opening < 3; ++opening)
        showLibrary();
    EXPECT_EQ(linesNaming(QStringLiteral("a text.jpg")), 1) << log.messages().join('\n').toStdString();
    const QStringList twelveBitLines = log.messages().filter(QStringLiteral("twelve bits"));
    ASSERT_EQ(twelveBitLines.size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(twelveBitLines.first().contains(QStringLiteral("12-bit samples"))) << twelveBitLines.first().toStdString();
    EXPECT_EQ(log.messages().size(), 2) << log.messages().join('\n').toStdString();

    ASSERT_TRUE(write(text, "still not a picture"));
    showLibrary();
    EXPECT_EQ(linesNaming(QStringLiteral("a text.jpg")), 2);
    EXPECT_EQ(linesNaming(QStringLiteral("b twelve bits.jpg")), 1);
}

// A picture the library cannot show is decoded once for each change of it, not at each opening:
// neither its file nor Qt's reader is troubled again, and Qt's own complaint comes once.
TEST(PhotoThumbnailLogTest, ARefusedPictureIsDecodedOnceForEachChange) {
    const int allocationLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    QByteArray twelveBits = test::jpeg({60, 40}, Qt::darkCyan);
    twelveBits[twelveBits.indexOf("\xFF\xC0") + 4] = char(12);
    const struct {
        const char* name;
        QByteArray bytes;
        // Qt's own lines, for the file and for its change.
        int qtLines;
    } cases[] = {
        {"text.jpg", "not a picture", 0},
        {"twelve bits.jpg", twelveBits, 0},
        // Within the app's budget, past what Qt's readers are let take: Qt refuses it as it reads.
        {"canvas.gif", test::gif({1000, 1000}, Qt::darkCyan), 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        test::TempFolder folder;
        const QString path = folder.filePath(QString::fromLatin1(each.name));
        const auto write = [&](const QByteArray& bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        ASSERT_TRUE(write(each.bytes));
        const QString id = QStringLiteral("000000/") +
                           QString::fromLatin1(QUrl::toPercentEncoding(QUrl::fromLocalFile(path).toString()));
        const test::CapturedLog log;
        EXPECT_FALSE(PhotoThumbnailProvider::thumbnail(id, {96, 96}).isNull());
        {
            test::OpenedFileWatch watch(path);
            ASSERT_TRUE(watch.isWatching());
            for (int opening = 0; opening < 3; ++opening)
                EXPECT_FALSE(PhotoThumbnailProvider::thumbnail(id, {96, 96}).isNull());
            EXPECT_FALSE(watch.wasOpened()) << "the refused picture was read again";
        }
        ASSERT_TRUE(write(each.bytes + QByteArray(16, '\0')));
        {
            test::OpenedFileWatch watch(path);
            EXPECT_FALSE(PhotoThumbnailProvider::thumbnail(id, {96, 96}).isNull());
            EXPECT_TRUE(watch.wasOpened()) << "the changed file was not read";
        }
        EXPECT_EQ(log.messages().filter(QStringLiteral("Rejecting image")).size(), each.qtLines)
            << log.messages().join('\n').toStdString();
        EXPECT_EQ(log.messages().filter(QStringLiteral("no thumbnail of")).size(), 2)
            << log.messages().join('\n').toStdString();
    }
    QImageReader::setAllocationLimit(allocationLimit);
}

// The app quits with the library open, its list holding the keys: the window and the engine go
// with the dialog, and nothing of that is taken for a fault of the app.
TEST_F(PhotoLibraryThumbnailsTest, QuittingWithTheLibraryOpenWritesNoReport) {
    test::TempFolder folder;
    for (const QString& name : {QStringLiteral("a.png"), QStringLiteral("b.png")})
        ASSERT_TRUE(QFile::copy(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), folder.filePath(name)));
    ASSERT_NE(openDialog(folder.path()), nullptr);
    ASSERT_TRUE(test::waitUntil([&] {
        const auto* row = harness->find(QStringLiteral("photoLibraryItem_0"));
        const auto* outline = row ? row->findChild<QQuickItem*>(QStringLiteral("keyListRowFocus")) : nullptr;
        return outline && outline->isVisible();
    }));

    harness.reset();

    EXPECT_TRUE(crashlytics.reports().isEmpty()) << crashlytics.reports().first().error.toStdString();
    EXPECT_TRUE(QDir(reports.path()).isEmpty());
}

// A name in the library that leads to a named pipe is neither listed nor opened: the thumbnails
// around it draw, and no picture thread is left waiting on it.
TEST_F(PhotoLibraryThumbnailsTest, ALinkToANamedPipeIsNeitherListedNorOpened) {
    test::TempFolder folder;
    const test::NamedPipe pipe(folder.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.isCreated());
    for (const char* name : {"a code.png", "c code.png"})
        ASSERT_TRUE(QFile::copy(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), folder.filePath(QString::fromLatin1(name))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("pipe")), folder.filePath(QStringLiteral("b photo.jpg"))));

    QObject* dialog = openDialog(folder.path());
    ASSERT_NE(dialog, nullptr);
    for (int row = 0; row < 2; ++row) {
        QQuickItem* shown = thumbnail(row);
        ASSERT_NE(shown, nullptr) << row;
        EXPECT_TRUE(drawn(shown)) << row;
    }
    const QQuickItem* list = harness->find(QStringLiteral("photoLibraryList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 2);
    EXPECT_FALSE(pipe.wasOpened());
    QMetaObject::invokeMethod(dialog, "reject");
}

}  // namespace
