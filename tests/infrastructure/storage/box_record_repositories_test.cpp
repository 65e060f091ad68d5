/*
 * Tests the record repositories of a RecordStore. It saves and reads records of every type and
 * lists them newest update first. It looks them up by message, keeps a scanned barcode's product
 * and pictures and removes them on delete. It also covers the failures. A picture that cannot be
 * written keeps the record out. An unreadable stored entry is left out, logged and can still be
 * deleted. A write blocked by a lock from another connection either fails to the caller and the
 * log or waits for the lock to go. The RawBox and HeldDelete helpers reach the same SQLite files
 * from outside the store.
 */
#include "core/di/service_locator.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"
#include "infrastructure/storage/unreadable_record_exception.h"
#include "held_delete.h"
#include "raw_box.h"
#include "record_store.h"
#include "sample_records.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using test::barcode;
using test::RawBox;
using test::foodProduct;
using test::textCode;

// The log is registered before the store is built and cleared afterwards, so each test sees only
// the errors its own store reports.
class BoxRecordRepositoriesTest : public testing::Test {
protected:
    BoxRecordRepositoriesTest() {
        ServiceLocator::instance().reset();
        ServiceLocator::instance().registerSingleton<ErrorLogService>(log);
    }
    ~BoxRecordRepositoriesTest() override { ServiceLocator::instance().reset(); }

    // The same folder as a fresh process would open it.
    std::unique_ptr<test::RecordStore> reopen() const { return std::make_unique<test::RecordStore>(folder.path()); }
    void writeTemporaryProductImage(const QString& id, const QByteArray& bytes) const {
        // Puts a product picture where the temporary product image repository keeps it, before the
        // barcode that owns it is saved.
        PrivateFiles::write(TempImageBarcodeProductRepository::getPath(*store.io, Uuid(id)), bytes);
    }

    test::TempFolder folder;
    std::shared_ptr<test::RecordingErrorLog> log = std::make_shared<test::RecordingErrorLog>();
    test::RecordStore store{folder.path()};
};

TEST_F(BoxRecordRepositoriesTest, RecordsOfEveryTypeReadBackEqualInAFreshStore) {
    const auto records = test::recordOfEveryType();
    for (const auto& record : records) {
        test::waitFor(store.scans->save(record));
        // Created codes carry no product.
        const auto* code = dynamic_cast<const Barcode*>(record.get());
        if (!code || !code->product())
            test::waitFor(store.creations->save(record));
    }

    const auto fresh = reopen();
    for (const auto& record : records) {
        const auto scanned = test::waitFor(fresh->scans->read(record->id()));
        EXPECT_TRUE(test::sameRecord(*scanned, *record)) << record->id().value().toStdString();
        EXPECT_EQ(scanned->isFavorite(), record->isFavorite());
        EXPECT_EQ(scanned->encodingType(), record->encodingType());
        // Saving a record also writes its code picture, and that picture is still there for the
        // reopened store.
        EXPECT_TRUE(IOImageCodeObjectRepository::isGenerated(*fresh->io, record->id()));
    }
    // The created records read back are only those saved to creations, and each matches the record
    // with the same id.
    for (const auto& created : test::waitFor(fresh->creations->readAll())) {
        const auto same =
            std::ranges::find_if(records, [&](const auto& record) { return record->id() == created->id(); });
        ASSERT_NE(same, records.end());
        EXPECT_TRUE(test::sameRecord(*created, **same)) << created->id().value().toStdString();
    }
    EXPECT_EQ(test::waitFor(fresh->scans->readAll()).size(), qsizetype(records.size()));
    EXPECT_TRUE(log->errors.isEmpty()) << log->errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BoxRecordRepositoriesTest, ReadAllListsTheNewestLastUpdateFirst) {
    // The fake clock sits a year after every stored date, so a save that stamps the current time
    // moves that record to the top.
    test::ScopedFakeClock clock(DateTime::local(2026, 1, 1));
    test::waitFor(store.scans->save(textCode(QStringLiteral("a"), DateTime::local(2025, 1, 1))));
    test::waitFor(store.scans->save(textCode(QStringLiteral("b"), DateTime::local(2025, 3, 1))));
    test::waitFor(store.scans->save(textCode(QStringLiteral("c"), DateTime::local(2025, 2, 1))));
    const auto ids = [&] {
        QStringList ids;
        for (const auto& code : test::waitFor(store.scans->readAll()))
            ids.append(code->id().value());
        return ids;
    };
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));

    // Saving with the flag set stamps the record with the clock's time, 2026-01-01, so "a" moves
    // ahead of "b" and "c".
    test::waitFor(store.scans->save(textCode(QStringLiteral("a"), DateTime::local(2025, 1, 1)), true));
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    const auto moved = test::waitFor(store.scans->read(Uuid(QStringLiteral("a"))));
    EXPECT_EQ(moved->lastUpdateDate(), DateTime::local(2026, 1, 1));
    // Saving the record again without the flag keeps its stamped date, so the order does not
    // change.
    test::waitFor(store.scans->save(moved));
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    EXPECT_TRUE(test::waitFor(store.creations->readAll()).isEmpty());
}

TEST_F(BoxRecordRepositoriesTest, ReadWithMessageListsOnlyThatContentNewestFirstWithProducts) {
    test::ScopedFakeClock clock(DateTime::local(2026, 1, 1));
    test::waitFor(store.scans->save(barcode(QStringLiteral("older"), foodProduct(QStringLiteral("older")))));
    // The same digits as plain text: listed too, the caller tells the kinds apart.
    test::waitFor(store.scans->save(std::make_shared<TextCode>(
        test::storedCommon(QStringLiteral("text"), EncodingType::qr, DateTime::local(2020, 1, 1)),
        QStringLiteral("3017620422003"))));
    // The flag gives "newer" the clock's date, so it comes before "older"; the text code, dated
    // 2020, comes last, and "other" has different digits and is not found.
    test::waitFor(store.scans->save(barcode(QStringLiteral("newer")), true));
    test::waitFor(store.scans->save(barcode(QStringLiteral("other"), nullptr, BarcodeType::ean8, QStringLiteral("96385074"))));

    const auto found = test::waitFor(reopen()->scans->readWithMessage(QStringLiteral("3017620422003")));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0]->id().value(), QStringLiteral("newer"));
    EXPECT_EQ(found[1]->id().value(), QStringLiteral("older"));
    EXPECT_EQ(found[2]->id().value(), QStringLiteral("text"));
    const auto* older = dynamic_cast<const Barcode*>(found[1].get());
    ASSERT_NE(older, nullptr);
    // Records found this way carry their product, even from a reopened store.
    EXPECT_NE(older->product(), nullptr);
    EXPECT_TRUE(test::waitFor(store.scans->readWithMessage(QStringLiteral("nothing stored"))).isEmpty());
}

TEST_F(BoxRecordRepositoriesTest, AScannedBarcodeKeepsItsProductAndPictureAndLosesThemWhenDeleted) {
    const QString id = QStringLiteral("id-food");
    writeTemporaryProductImage(id, QByteArray("picture bytes"));
    // Saving the barcode stores its product, copies the picture bytes to the product's own path
    // and draws the code picture.
    test::waitFor(store.scans->save(barcode(id, foodProduct(id))));

    EXPECT_TRUE(test::waitFor(store.products->exists(Uuid(id))));
    EXPECT_EQ(PrivateFiles::read(IOImageBarcodeProductRepository::getPath(*store.io, Uuid(id))),
              QByteArray("picture bytes"));
    EXPECT_TRUE(TempImageBarcodeProductRepository::isGenerated(*store.io, Uuid(id)));
    const QImage image(IOImageCodeObjectRepository::getPath(*store.io, Uuid(id)));
    EXPECT_EQ(image.size(), QSize(600, 280));  // an EAN-13

    // Deleting the scan removes the product and both pictures too, and deleting an id that is gone
    // again does not throw.
    test::waitFor(store.scans->deleteById(Uuid(id)));
    EXPECT_THROW(test::waitFor(store.scans->read(Uuid(id))), ScanRecordRepository::CodeObjectNotFoundException);
    EXPECT_FALSE(test::waitFor(store.products->exists(Uuid(id))));
    EXPECT_THROW(test::waitFor(store.products->read(Uuid(id))), IBarcodeProductRepository::ProductNotFoundException);
    EXPECT_FALSE(IOImageCodeObjectRepository::isGenerated(*store.io, Uuid(id)));
    EXPECT_FALSE(IOImageBarcodeProductRepository::isGenerated(*store.io, Uuid(id)));
    EXPECT_NO_THROW(test::waitFor(store.scans->deleteById(Uuid(id))));

    test::waitFor(store.scans->save(textCode(QStringLiteral("x"))));
    test::waitFor(store.scans->save(barcode(id, foodProduct(id))));
    // deleteAll removes every scan together with the products and code pictures that belonged to
    // them.
    test::waitFor(store.scans->deleteAll());
    EXPECT_TRUE(test::waitFor(store.scans->readAll()).isEmpty());
    EXPECT_FALSE(test::waitFor(store.products->exists(Uuid(id))));
    EXPECT_FALSE(IOImageCodeObjectRepository::isGenerated(*store.io, Uuid(QStringLiteral("x"))));
}

TEST_F(BoxRecordRepositoriesTest, ARecordWhosePictureCannotBeWrittenIsNotKept) {
    const QString id = QStringLiteral("no-room");
    // A folder where the picture goes: its write fails as on a full disk.
    const QString blocker = IOImageCodeObjectRepository::getPath(*store.io, Uuid(id));
    ASSERT_TRUE(QDir().mkpath(blocker + QStringLiteral("/inside")));
    EXPECT_ANY_THROW(test::waitFor(store.scans->save(textCode(id))));
    EXPECT_ANY_THROW(test::waitFor(store.creations->save(textCode(id))));
    // Both saves throw, and neither repository holds the record afterwards.
    EXPECT_THROW(test::waitFor(store.scans->read(Uuid(id))), ScanRecordRepository::CodeObjectNotFoundException);
    EXPECT_THROW(test::waitFor(store.creations->read(Uuid(id))), CreateRecordRepository::CodeObjectNotFoundException);

    // Once the folder is gone, the same save succeeds and the picture file becomes readable.
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    test::waitFor(store.creations->save(textCode(id)));
    EXPECT_EQ(*test::waitFor(store.creations->read(Uuid(id))), *textCode(id));
    EXPECT_FALSE(QImage(blocker).isNull());
}

TEST_F(BoxRecordRepositoriesTest, AnUnreadableRecordIsLeftOutAndLoggedAndCanStillBeDeleted) {
    // Cut short, an unknown type, and records nested far deeper than any stored one.
    const QStringList damages{QStringLiteral("substr(value, 1, 20)"), QStringLiteral("X'63' || substr(value, 2)"),
                              QStringLiteral("X'%1'").arg(QStringLiteral("190105").repeated(20000))};
    for (const QString& damage : damages) {
        for (const QString& id : {QStringLiteral("good-1"), QStringLiteral("bad"), QStringLiteral("good-2")})
            test::waitFor(store.scans->save(textCode(id)));
        ASSERT_EQ(RawBox(folder.path(), QStringLiteral("ScanRecord"))
                      .execute(QStringLiteral("UPDATE entries SET value = %1 WHERE key = 'bad'").arg(damage)),
                  SQLITE_OK);
        log->errors.clear();

        const auto fresh = reopen();
        // The reopened store lists the two good records, logs one error naming the bad key, and
        // throws a distinct exception when that record is read on its own.
        EXPECT_EQ(test::waitFor(fresh->scans->readAll()).size(), 2) << damage.toStdString();
        ASSERT_EQ(log->errors.size(), 1);
        EXPECT_TRUE(log->errors.first().contains(QStringLiteral("bad"))) << log->errors.first().toStdString();
        EXPECT_THROW(test::waitFor(fresh->scans->read(Uuid(QStringLiteral("bad")))), UnreadableRecordException);

        // The unreadable entry can still be deleted, and deleting it logs nothing further.
        test::waitFor(fresh->scans->deleteById(Uuid(QStringLiteral("bad"))));
        EXPECT_THROW(test::waitFor(fresh->scans->read(Uuid(QStringLiteral("bad")))),
                     ScanRecordRepository::CodeObjectNotFoundException);
        EXPECT_EQ(log->errors.size(), 1);
    }

    // A barcode whose product cannot be read stays listed without it.
    test::waitFor(store.scans->save(barcode(QStringLiteral("id-food"), foodProduct(QStringLiteral("id-food")))));
    // Every product entry is cut short, so the one product cannot be read.
    ASSERT_EQ(RawBox(folder.path(), QStringLiteral("QrBarcodeProduct"))
                  .execute(QStringLiteral("UPDATE entries SET value = substr(value, 1, 20)")),
              SQLITE_OK);
    log->errors.clear();
    const auto listed = test::waitFor(reopen()->scans->readAll());
    // The barcode is still listed without its product, next to good-1 and good-2, which gives
    // three; the damaged product is logged once.
    EXPECT_EQ(listed.size(), 3);
    EXPECT_EQ(log->errors.size(), 1);
}

TEST_F(BoxRecordRepositoriesTest, AFailedWriteReachesTheCallerAndTheLogAndLeavesTheStoredRecord) {
    test::waitFor(store.creations->save(textCode(QStringLiteral("a"))));
    RawBox other(folder.path(), QStringLiteral("CreateRecord"));
    // A second connection takes an exclusive lock on the CreateRecord file and keeps it until the
    // rollback below.
    ASSERT_EQ(other.execute(QStringLiteral("BEGIN EXCLUSIVE")), SQLITE_OK);

    const auto changed = std::make_shared<TextCode>(test::storedCommon(QStringLiteral("a")), QStringLiteral("changed"));
    // The blocked save reaches the caller as a BoxStoreException and is logged once with the word
    // "locked".
    EXPECT_THROW(test::waitFor(store.creations->save(changed)), BoxStoreException);
    ASSERT_EQ(log->errors.size(), 1);
    EXPECT_TRUE(log->errors.first().contains(QStringLiteral("locked"))) << log->errors.first().toStdString();

    ASSERT_EQ(other.execute(QStringLiteral("ROLLBACK")), SQLITE_OK);
    // After the rollback the stored record still has its first content; the failed change was not
    // half written.
    EXPECT_EQ(*test::waitFor(store.creations->read(Uuid(QStringLiteral("a")))), *textCode(QStringLiteral("a")));
}

TEST_F(BoxRecordRepositoriesTest, ASaveWaitsForAnotherProcessToReleaseItsWriteLock) {
    test::waitFor(store.creations->save(textCode(QStringLiteral("first"))));
    // The main thread spins until the other thread holds the lock, so the save below always starts
    // while the file is locked.
    std::atomic<bool> locked = false;
    std::thread other([&] {
        RawBox box(folder.path(), QStringLiteral("CreateRecord"));
        EXPECT_EQ(box.execute(QStringLiteral("BEGIN IMMEDIATE")), SQLITE_OK);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(box.execute(QStringLiteral("COMMIT")), SQLITE_OK);
    });
    while (!locked)
        std::this_thread::yield();
    // The save waits about half a second for the commit instead of failing, and it logs no error.
    EXPECT_NO_THROW(test::waitFor(store.creations->save(textCode(QStringLiteral("a")))));
    other.join();
    EXPECT_EQ(*test::waitFor(store.creations->read(Uuid(QStringLiteral("a")))), *textCode(QStringLiteral("a")));
    EXPECT_TRUE(log->errors.isEmpty()) << log->errors.join(QLatin1Char('\n')).toStdString();
}

// A delete of many waits for another process's write lock on a worker thread; the store's reads
// answer the window's thread meanwhile, and the delete goes through once the lock is gone.
TEST_F(BoxRecordRepositoriesTest, ReadsAnswerWhileADeleteOfManyWaitsForAnotherProcesssWriteLock) {
    for (const QString& id : {QStringLiteral("a"), QStringLiteral("b")})
        test::waitFor(store.creations->save(textCode(id)));
    // HeldDelete starts a delete of "a" on this box while another connection holds the write lock.
    const auto box = test::waitFor(store.provider->box(BoxProvider::createRecordBox));
    test::HeldDelete held(folder.path(), BoxProvider::createRecordBox, box, {QStringLiteral("a")});
    ASSERT_TRUE(held.locked());

    // While the delete is held, a read of "b" still completes, and the box still holds both keys.
    EXPECT_EQ(*test::waitFor(store.creations->read(Uuid(QStringLiteral("b")))), *textCode(QStringLiteral("b")));
    EXPECT_TRUE(box->containsKey(QStringLiteral("a")));
    EXPECT_EQ(box->keys().size(), 2);
    EXPECT_FALSE(held.ended());

    // Releasing the lock lets the delete finish, and only "b" is left.
    EXPECT_EQ(held.release(), QStringList{QStringLiteral("a")});
    EXPECT_FALSE(held.failed());
    EXPECT_EQ(box->keys(), QStringList{QStringLiteral("b")});
}

}  // namespace
