/*
 * Tests that when a write would exceed the process's file-size limit, preferences, private files
 * and crash reports throw and leave every file in their folder byte-for-byte as before. Each case
 * writes a small file normally, snapshots the folder, then writes a large value under a scoped
 * limit while Qt warnings are captured through a global list pointer. A second test checks that
 * empty crash report files are cleared rather than counted against the report cap.
 */
#include "core/crashlytics/crash_report_store.h"
#include "core/storage/core_local_storage.h"
#include "core/storage/preference_save_exception.h"
#include "platform/files/file_write_exception.h"
#include "platform/files/private_file_writer.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Points at the running case's list only while collectWarning is installed; at other times it is
// null and warnings are dropped.
QStringList* warnings = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && warnings)
        warnings->append(message);
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& path) {
    QMap<QString, QByteArray> contents;
    const QDir folder(path);
    // Hidden files are included so a temporary or lock dot-file left behind by a failed write
    // counts as a difference.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        contents.insert(name, file.readAll());
    }
    return contents;
}

// 2000 bytes is far above the 512-byte limit, while each small write stays under it.
const QByteArray longText(2000, 'x');
constexpr rlim_t nearlyFull = 512;

TEST(PrivateFileWriterTest, ASaveThatDoesNotFitLeavesEveryFileAsItWasAndSaysSo) {
    struct Case {
        const char* name;
        // Writes a small file, then (under the limit) one too large to fit.
        std::function<void(const QString& folder)> writeSmall;
        std::function<void(const QString& folder)> writeLarge;
    };
    const Case cases[] = {
        {"preferences",
         [](const QString& folder) {
             CoreLocalStorage storage(QDir(folder).filePath(QStringLiteral("preferences.json")));
             test::waitFor(storage.init());
             test::waitFor(storage.write(QStringLiteral("SESSION_COUNTER"), 4));
         },
         [](const QString& folder) {
             CoreLocalStorage storage(QDir(folder).filePath(QStringLiteral("preferences.json")));
             test::waitFor(storage.init());
             EXPECT_THROW(test::waitFor(storage.write(QStringLiteral("note"), QString::fromLatin1(longText))),
                          PreferenceSaveException);
             // The rejected value must not stay in the storage's memory either.
             EXPECT_FALSE(storage.hasData(QStringLiteral("note")));
         }},
        {"a private file",
         [](const QString& folder) {
             PrivateFileWriter::write(folder, QStringLiteral("auth-user.json"), R"({"localId":"u1"})");
         },
         [](const QString& folder) {
             EXPECT_THROW(PrivateFileWriter::write(folder, QStringLiteral("auth-user.json"), longText),
                          FileWriteException);
         }},
        {"a crash report",
         [](const QString& folder) { CrashReportStore(folder).save({QStringLiteral("first"), StackTrace()}); },
         [](const QString& folder) {
             EXPECT_THROW(CrashReportStore(folder).save({QString::fromLatin1(longText), StackTrace()}),
                          FileWriteException);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        c.writeSmall(folder.path());
        const QMap<QString, QByteArray> before = contentsOf(folder.path());
        // Guarantees the small write produced something for the later comparison.
        ASSERT_FALSE(before.isEmpty());

        QStringList collected;
        warnings = &collected;
        // The handler is installed before the limit and restored after it, so only warnings from
        // the limited write are collected.
        const QtMessageHandler previousHandler = qInstallMessageHandler(collectWarning);
        {
            // The limit lasts only for this block and is lifted before the folder is read back.
            // isActive being false would mean it could not be set.
            const test::FileSizeLimit limit(nearlyFull);
            ASSERT_TRUE(limit.isActive());
            c.writeLarge(folder.path());
        }
        qInstallMessageHandler(previousHandler);
        warnings = nullptr;

        const QMap<QString, QByteArray> after = contentsOf(folder.path());
        // The same file names must remain, each with unchanged bytes.
        EXPECT_EQ(after.keys(), before.keys());
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        // Only the preferences case is required to log exactly one warning, saying the values keep
        // their earlier state.
        if (QByteArray(c.name) == "preferences") {
            ASSERT_EQ(collected.size(), 1) << collected.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(collected.first().contains(QStringLiteral("keep their earlier state")));
        }
    }
}

TEST(PrivateFileWriterTest, EmptyCrashReportsDoNotPushRealOnesOutOfTheCap) {
    test::TempFolder folder;
    CrashReportStore store(folder.path());
    store.save({QStringLiteral("the real one"), StackTrace()});
    // What a full disk left before its reports were checked: empty files, newer than the real one.
    for (int n = 0; n < CrashReportStore::maxReports; ++n) {
        QFile empty(folder.filePath(QStringLiteral("9999999999999-%1.json").arg(n, 6, 10, QLatin1Char('0'))));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }

    // Saving again triggers the cap, which must drop the empty files and not the real report.
    store.save({QStringLiteral("the next one"), StackTrace()});

    const QMap<QString, QByteArray> kept = contentsOf(folder.path());
    ASSERT_EQ(kept.size(), 2);
    // QMap orders entries by file name, so first and last are the earlier and the later real
    // report.
    EXPECT_TRUE(kept.first().contains("the real one"));
    EXPECT_TRUE(kept.last().contains("the next one"));
}

}  // namespace
