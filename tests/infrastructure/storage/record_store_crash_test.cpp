#include "core/di/service_locator.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"
#include "record_store.h"
#include "sample_records.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>

namespace {

// The record that a child saves as number n of a round: every third one, the first included, a
// barcode with a food product and its picture; the others links.
std::shared_ptr<const CodeObject> crashRecord(int round, int n) {
    const QString id = QStringLiteral("r%1-n%2").arg(round).arg(n);
    if (n % 3 == 0)
        return test::barcode(id, test::foodProduct(id));
    auto common =
        test::storedCommon(id, EncodingType::qr, DateTime::local(2025, 1, 2).addMilliseconds(round * 1000 + n));
    common.customTitle = QStringLiteral("title %1").arg(n);
    return std::make_shared<UrlCode>(common, UrlCode::Fields{.url = QStringLiteral("https://example.com/%1").arg(id)});
}

QByteArray productPicture(const Uuid& id) {
    return QByteArray("picture of ") + id.value().toUtf8();
}

// SQLite's full integrity check of a box file, through a connection of its own.
QString integrityOf(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    QStringList rows;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK) {
        while (sqlite3_step(check) == SQLITE_ROW)
            rows.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))));
    } else {
        rows.append(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return rows.join(QLatin1Char('\n'));
}

// Run by the test below in a child process, which it kills: saves records until then, printing
// each one whose save has returned.
TEST(RecordStoreCrashTest, DISABLED_ChildSavesUntilKilled) {
    const QString folder = qEnvironmentVariable("TIVORA_CRASH_STORE");
    const int round = qEnvironmentVariableIntValue("TIVORA_CRASH_ROUND");
    ASSERT_FALSE(folder.isEmpty());
    test::RecordStore store(folder);
    for (int n = 0;; ++n) {
        const auto record = crashRecord(round, n);
        // A scanned product's picture waits in the temporary folder until the record is saved.
        if (std::dynamic_pointer_cast<const Barcode>(record))
            PrivateFiles::write(TempImageBarcodeProductRepository::getPath(*store.io, record->id()),
                                productPicture(record->id()));
        test::waitFor(store.scans->save(record));
        std::printf("saved %d %d\n", round, n);
        std::fflush(stdout);
    }
}

TEST(RecordStoreCrashTest, EveryReturnedSaveSurvivesAKillAtARandomMoment) {
    auto& locator = ServiceLocator::instance();
    locator.reset();
    const auto log = std::make_shared<test::RecordingErrorLog>();
    locator.registerSingleton<ErrorLogService>(log);
    test::TempFolder folder;
    std::mt19937 random(20260115);
    std::vector<std::pair<int, int>> saved;

    for (int round = 0; round < 20; ++round) {
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TIVORA_CRASH_STORE"), folder.path());
        environment.insert(QStringLiteral("TIVORA_CRASH_ROUND"), QString::number(round));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=RecordStoreCrashTest.DISABLED_ChildSavesUntilKilled")});
        // Kill once the child has saved its first record, a barcode with its product, at a random
        // moment of its next saves.
        const QByteArray firstSave = QStringLiteral("saved %1 0\n").arg(round).toUtf8();
        QByteArray output;
        while (!output.contains(firstSave) && child.waitForReadyRead(30000))
            output += child.readAllStandardOutput();
        ASSERT_TRUE(output.contains(firstSave)) << output.toStdString() << child.readAllStandardError().toStdString();
        child.waitForFinished(std::uniform_int_distribution(0, 60)(random));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        output += child.readAllStandardOutput();
        // The child only ends by the kill; ending by itself means it failed.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << output.toStdString();
        EXPECT_FALSE(output.contains("Failure") || output.contains("FAILED")) << output.toStdString();

        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3 && words[0] == "saved")
                saved.emplace_back(words[1].toInt(), words[2].toInt());
        }

        const QString store = folder.filePath(QStringLiteral("store"));
        // A box's file is made at the box's first use: the child never uses the created codes' one.
        for (const QString& box : {QStringLiteral("ScanRecord"), QStringLiteral("QrBarcodeProduct")})
            EXPECT_EQ(integrityOf(store + QLatin1Char('/') + box + QStringLiteral(".sqlite")), QStringLiteral("ok"))
                << box.toStdString() << " after round " << round;

        const test::RecordStore reopened(folder.path());
        const BoxDatabase boxes = test::waitFor(reopened.provider->database());
        for (const auto& [name, box] : boxes.asKeyValueRange()) {
            const Box::Durability durability = box->durability();
            EXPECT_EQ(durability.journalMode, QStringLiteral("wal")) << name.toStdString();
            EXPECT_EQ(durability.synchronous, 2) << name.toStdString();  // FULL
        }
        const auto all = test::waitFor(reopened.scans->readAll());
        EXPECT_GE(all.size(), qsizetype(saved.size())) << "round " << round;
        for (const auto& [savedRound, n] : saved) {
            const auto expected = crashRecord(savedRound, n);
            const std::string id = expected->id().value().toStdString();
            EXPECT_EQ(*test::waitFor(reopened.scans->read(expected->id())), *expected) << id;
            EXPECT_FALSE(QImage(IOImageCodeObjectRepository::getPath(*reopened.io, expected->id())).isNull()) << id;
            if (std::dynamic_pointer_cast<const Barcode>(expected)) {
                EXPECT_EQ(PrivateFiles::read(IOImageBarcodeProductRepository::getPath(*reopened.io, expected->id())),
                          productPicture(expected->id()))
                    << id;
            }
        }
        EXPECT_TRUE(log->errors.isEmpty()) << log->errors.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(saved.size(), 20u);
    locator.reset();
}

}  // namespace
