/*
 * Tests how BoxProvider opens its three boxes, CreateRecord, ScanRecord and QrBarcodeProduct, as
 * SQLite files in one folder that only the owner can read. Later requests get the same database.
 * Requests made while an opening is running wait for it. A failed opening is tried again by the
 * next request. A box that cannot be opened fails on its own without touching its file.
 * DamagedBoxTest fills all three boxes and then damages the ScanRecord file. The test checks that
 * on reopening only that box is moved aside, logged once and started empty.
 */
#include "infrastructure/storage/box_provider.h"
#include "core/di/service_locator.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/storage/box_code_object_style.h"
#include "infrastructure/storage/box_store_exception.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Owner read and write for files, plus execute for the folder so that it can be entered.
constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Masking leaves out the separate user bits that QFileInfo reports, so the result can be compared
// with the constants above.
QFile::Permissions permissionsOf(const QString& path) {
    // Only the bits of owner, group and others; Qt adds the user's own on top.
    return QFileInfo(path).permissions() &
           (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
            QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

TEST(BoxProviderTest, TheFirstRequestOpensTheThreeBoxesReadableByTheUserOnly) {
    test::TempFolder folder;
    const QString directory = folder.filePath(QStringLiteral("store"));
    BoxProvider provider(directory);

    // The first request opens all three boxes, and a second request gives back the same database.
    const BoxDatabase first = test::waitFor(provider.database());
    EXPECT_EQ(first.size(), 3);
    for (const QString& name :
         {QStringLiteral("CreateRecord"), QStringLiteral("ScanRecord"), QStringLiteral("QrBarcodeProduct")})
        ASSERT_TRUE(first.value(name)) << name.toStdString();
    EXPECT_EQ(test::waitFor(provider.database()), first);

    // A write makes SQLite create the write-ahead log and shared-memory files as well, so their
    // permissions can be checked too.
    first.value(QStringLiteral("ScanRecord"))->put(QStringLiteral("k"), BoxCodeObjectStyle{});
    EXPECT_EQ(permissionsOf(directory), ownerOnlyFolder);
    for (const QString& file : {QStringLiteral("/ScanRecord.sqlite"), QStringLiteral("/ScanRecord.sqlite-wal"),
                                QStringLiteral("/ScanRecord.sqlite-shm"), QStringLiteral("/QrBarcodeProduct.sqlite")})
        EXPECT_EQ(permissionsOf(directory + file), ownerOnlyFile) << file.toStdString();
}

TEST(BoxProviderTest, RequestsDuringAnOpeningWaitForItAndShareItsBoxes) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    BoxProvider provider(folder.filePath(QStringLiteral("store")));

    std::vector<BoxDatabase> results;
    auto request = [&]() -> QCoro::Task<> { results.push_back(co_await provider.database()); };
    auto first = request();
    auto second = request();
    auto third = request();
    // Three requests made together leave only two delays pending on the fake clock. Advancing it
    // 100 ms at a time lets the opening finish, and all three results are then the same database.
    EXPECT_EQ(clock->pendingDelays(), 2);
    ASSERT_TRUE(test::waitUntil([&] {
        clock->advance(std::chrono::milliseconds(100));
        return results.size() == 3;
    }));
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
}

TEST(BoxProviderTest, AFailedOpeningIsTriedAgainByTheNextRequest) {
    test::TempFolder folder;
    const QString directory = folder.filePath(QStringLiteral("store"));
    // A plain file where the store folder should go makes the folder impossible to create, so the
    // first opening throws.
    QFile blocker(directory);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    BoxProvider provider(directory);

    // The failure is not kept: once the file is removed, the next request opens all three boxes.
    EXPECT_THROW(test::waitFor(provider.database()), BoxStoreException);
    ASSERT_TRUE(blocker.remove());
    EXPECT_EQ(test::waitFor(provider.database()).size(), 3);
}

TEST(BoxProviderTest, ABoxThatCannotBeOpenedFailsAloneNamingItsFileAndIsKept) {
    test::TempFolder folder;
    const QString directory = folder.filePath(QStringLiteral("store"));
    // A folder at the path of ScanRecord's database file makes only that box fail to open.
    ASSERT_TRUE(QDir().mkpath(directory + QStringLiteral("/ScanRecord.sqlite/inside")));
    BoxProvider provider(directory);

    try {
        test::waitFor(provider.box(QStringLiteral("ScanRecord")));
        ADD_FAILURE() << "the box opened";
    } catch (const BoxStoreException& error) {
        // The error message holds the full path of the file that failed.
        EXPECT_TRUE(error.message().contains(directory + QStringLiteral("/ScanRecord.sqlite"))) << error.message().toStdString();
    }
    for (const QString& name : {QStringLiteral("CreateRecord"), QStringLiteral("QrBarcodeProduct")}) {
        const auto box = test::waitFor(provider.box(name));
        box->put(QStringLiteral("k"), BoxCodeObjectStyle{});
        EXPECT_EQ(box->keys(), QStringList{QStringLiteral("k")}) << name.toStdString();
    }
    // The box still fails when asked again, and its folder with its contents is left where it was
    // rather than removed or moved aside.
    EXPECT_THROW(test::waitFor(provider.box(QStringLiteral("ScanRecord"))), BoxStoreException);
    EXPECT_TRUE(QFileInfo(directory + QStringLiteral("/ScanRecord.sqlite/inside")).isDir());
}

// Three boxes with records, closed as the app leaves them, and one box file damaged by `damage`.
class DamagedBoxTest : public testing::Test {
protected:
    // The recording log is registered before any box opens, so a damaged box that is found later
    // reports into it.
    DamagedBoxTest() {
        ServiceLocator::instance().reset();
        ServiceLocator::instance().registerSingleton<ErrorLogService>(log);
        // The provider goes out of scope at the end of the constructor, so the boxes are closed
        // before a test damages a file.
        BoxProvider provider(directory);
        const BoxDatabase boxes = test::waitFor(provider.database());
        for (const QString& name : names)
            for (int i = 0; i < 200; ++i)
                boxes.value(name)->put(QStringLiteral("%1-%2").arg(name).arg(i),
                                       BoxCodeObjectStyle{.firstText = QString(300, QLatin1Char('f')), .secondText = std::nullopt});
    }
    // Clears the service locator so the recording log does not outlive the test.
    ~DamagedBoxTest() override { ServiceLocator::instance().reset(); }

    QString file(const QString& name) const { return directory + QLatin1Char('/') + name + QStringLiteral(".sqlite"); }
    // Writes over part of the ScanRecord file in place and returns the whole file afterwards,
    // which is the content expected in the copy set aside.
    QByteArray damage(qint64 offset, const QByteArray& bytes) const {
        QFile box(file(QStringLiteral("ScanRecord")));
        EXPECT_TRUE(box.open(QIODevice::ReadWrite));
        box.seek(offset);
        box.write(bytes);
        box.close();
        EXPECT_TRUE(box.open(QIODevice::ReadOnly));
        return box.readAll();
    }

    // Reopens the store: the damaged box is set aside, logged and empty, the others keep their records.
    void expectOnlyTheDamagedBoxStartsAgain(const QByteArray& damagedContent) {
        BoxProvider provider(directory);
        const BoxDatabase boxes = test::waitFor(provider.database());
        ASSERT_EQ(boxes.size(), 3);
        EXPECT_TRUE(boxes.value(QStringLiteral("ScanRecord"))->keys().isEmpty());
        EXPECT_EQ(boxes.value(QStringLiteral("CreateRecord"))->keys().size(), 200);
        EXPECT_EQ(boxes.value(QStringLiteral("QrBarcodeProduct"))->keys().size(), 200);

        boxes.value(QStringLiteral("ScanRecord"))->put(QStringLiteral("new"), BoxCodeObjectStyle{});
        EXPECT_EQ(boxes.value(QStringLiteral("ScanRecord"))->keys(), QStringList{QStringLiteral("new")});

        // The box is set aside under its file name with a ".damaged-" suffix, and exactly one such
        // file is expected.
        const QStringList asides =
            QDir(directory).entryList({QStringLiteral("ScanRecord.sqlite.damaged-*")}, QDir::Files);
        ASSERT_EQ(asides.size(), 1) << asides.join(QLatin1Char(' ')).toStdString();
        QFile aside(directory + QLatin1Char('/') + asides.first());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), damagedContent);
        // One error is logged, naming both the box and the file it was moved to.
        ASSERT_EQ(log->errors.size(), 1);
        EXPECT_TRUE(log->errors.first().contains(QStringLiteral("ScanRecord"))) << log->errors.first().toStdString();
        EXPECT_TRUE(log->errors.first().contains(asides.first())) << log->errors.first().toStdString();
    }

    test::TempFolder folder;
    const QString directory = folder.filePath(QStringLiteral("store"));
    const QStringList names{QStringLiteral("CreateRecord"), QStringLiteral("ScanRecord"),
                            QStringLiteral("QrBarcodeProduct")};
    std::shared_ptr<test::RecordingErrorLog> log = std::make_shared<test::RecordingErrorLog>();
};

TEST_F(DamagedBoxTest, AFileThatIsNotADatabaseIsSetAsideAndOnlyItsBoxStartsEmpty) {
    // Overwrites the file with text, so opening it as a database fails right away.
    QFile box(file(QStringLiteral("ScanRecord")));
    ASSERT_TRUE(box.open(QIODevice::WriteOnly | QIODevice::Truncate));
    box.write(QByteArray("junk, not a database ").repeated(500));
    box.close();
    expectOnlyTheDamagedBoxStartsAgain(QByteArray("junk, not a database ").repeated(500));
}

TEST_F(DamagedBoxTest, ADatabaseWithDamagedPagesIsSetAsideBeforeItTakesASave) {
    // The header and the first pages stay, so the file still opens as a database.
    const QByteArray damaged = damage(4096 * 3, QByteArray(4096 * 4, '\x5a'));
    expectOnlyTheDamagedBoxStartsAgain(damaged);
}

}  // namespace
