/*
 * Tests ResultScreenCubit's favourite flag against two in-memory record stores, one for scans and
 * one for creations, plus a recording error log. setInitState reads the flag from the store that
 * matches the data source. toggleFavorite flips the flag in the state and saves the record back to
 * that same store. A save that throws is logged and the flag is put back, so state and store stay
 * in step. The memory source maps to neither store, so setInitState changes nothing and toggling
 * only logs.
 */
#include "application/result/result_screen_cubit.h"
#include "domain/codes/code_object_common.h"
#include "domain/codes/text_code.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "fakes/recording_error_log.h"
#include "support/wait_for.h"

#include <QHash>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A store of records by identifier that can be told to fail its writes.
class MemoryRecords : public ScanRecordRepository, public CreateRecordRepository {
public:
    // Throws before touching anything, so a failed save leaves both records and updatedDates
    // unchanged. A save with an existing id replaces that record. updatedDates keeps each save's
    // updateDate flag in call order.
    QCoro::Task<> save(std::shared_ptr<const CodeObject> code, bool updateDate) override {
        if (failWrites)
            throw std::runtime_error("disk full");
        records.insert(code->id().value(), code);
        updatedDates << updateDate;
        co_return;
    }
    // The single-argument save goes through the same path with updateDate false.
    QCoro::Task<> save(std::shared_ptr<const CodeObject> code) override { co_await save(std::move(code), false); }
    // An unknown id gives an empty pointer, because QHash::value returns a default-constructed
    // value.
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id) override { co_return records.value(id.value()); }
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() override { co_return records.values(); }
    // Always an empty list, whatever the message.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readWithMessage(QString) override { co_return {}; }
    QCoro::Task<> deleteById(Uuid id) override {
        records.remove(id.value());
        co_return;
    }
    QCoro::Task<> deleteAll() override {
        records.clear();
        co_return;
    }

    // Dereferences the record, so this is only valid for ids present in the store.
    bool favorite(const Uuid& id) const { return records.value(id.value())->isFavorite(); }

    QHash<QString, std::shared_ptr<const CodeObject>> records;
    QList<bool> updatedDates;
    bool failWrites = false;
};

class ResultScreenCubitTest : public ::testing::Test {
protected:
    // Inserts straight into the map rather than calling save(), so updatedDates stays empty until
    // the cubit writes.
    std::shared_ptr<const CodeObject> stored(const std::shared_ptr<MemoryRecords>& store, bool favorite = false) {
        auto code = std::make_shared<TextCode>(
            CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr, .isFavorite = favorite},
            QStringLiteral("hello"));
        store->records.insert(code->id().value(), code);
        return code;
    }

    std::shared_ptr<MemoryRecords> scans = std::make_shared<MemoryRecords>();
    std::shared_ptr<MemoryRecords> creations = std::make_shared<MemoryRecords>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    // Declared after both stores and the log, so these exist when the cubit is built. Its
    // arguments are creations first, then scans.
    ResultScreenCubit cubit{creations, scans, errorLog};
};

// Each source reads only its own store. An id absent from the store makes the returned task throw,
// and the flag keeps its default of false.
TEST_F(ResultScreenCubitTest, TheInitialFlagComesFromTheRecordsOwnStore) {
    const auto scanned = stored(scans, true);
    test::waitFor(cubit.setInitState(scanned->id(), CodeObjectDataSource::scanned));
    EXPECT_TRUE(cubit.state().isFavorite);

    ResultScreenCubit forCreated{creations, scans, errorLog};
    const auto created = stored(creations, false);
    test::waitFor(forCreated.setInitState(created->id(), CodeObjectDataSource::created));
    EXPECT_FALSE(forCreated.state().isFavorite);

    // Missing from its store: the future fails and nothing changes.
    ResultScreenCubit missing{creations, scans, errorLog};
    EXPECT_THROW(test::waitFor(missing.setInitState(Uuid::generate(), CodeObjectDataSource::scanned)), std::runtime_error);
    EXPECT_FALSE(missing.state().isFavorite);
}

// The first toggle saves the scan with updateDate true and marks it a favourite; the second clears
// it again. A created record is written to the creations store, and no error is logged.
TEST_F(ResultScreenCubitTest, TogglingWritesTheFlagToTheStoreOfTheSource) {
    const auto scanned = stored(scans);
    test::waitFor(cubit.toggleFavorite(scanned->id(), CodeObjectDataSource::scanned));
    EXPECT_TRUE(cubit.state().isFavorite);
    EXPECT_TRUE(scans->favorite(scanned->id()));
    EXPECT_EQ(scans->updatedDates, QList<bool>{true});
    test::waitFor(cubit.toggleFavorite(scanned->id(), CodeObjectDataSource::scanned));
    EXPECT_FALSE(cubit.state().isFavorite);
    EXPECT_FALSE(scans->favorite(scanned->id()));

    ResultScreenCubit forCreated{creations, scans, errorLog};
    const auto created = stored(creations);
    test::waitFor(forCreated.toggleFavorite(created->id(), CodeObjectDataSource::created));
    EXPECT_TRUE(creations->favorite(created->id()));
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// The failed save logs one error and puts the flag back to false. With writes working again, the
// next toggle goes from false to true and stores true.
TEST_F(ResultScreenCubitTest, AFailedWriteIsLoggedAndTheFlagGoesBackSoTheNextTapMarksAgain) {
    const auto scanned = stored(scans);
    scans->failWrites = true;
    test::waitFor(cubit.toggleFavorite(scanned->id(), CodeObjectDataSource::scanned));
    EXPECT_FALSE(cubit.state().isFavorite);
    EXPECT_EQ(errorLog->errors.size(), 1);

    // Had the flag stayed flipped, this tap would write "not a favourite".
    scans->failWrites = false;
    test::waitFor(cubit.toggleFavorite(scanned->id(), CodeObjectDataSource::scanned));
    EXPECT_TRUE(cubit.state().isFavorite);
    EXPECT_TRUE(scans->favorite(scanned->id()));
}

// setInitState for the memory source returns without a throw, even though the record sits in the
// scan store. Each toggle logs "Unknown source" and leaves the flag false. The second toggle
// therefore also starts from false.
TEST_F(ResultScreenCubitTest, RecordsKeptInMemoryCannotBeMarkedAndTheFailureIsLogged) {
    const auto kept = stored(scans);
    test::waitFor(cubit.setInitState(kept->id(), CodeObjectDataSource::memory));
    test::waitFor(cubit.toggleFavorite(kept->id(), CodeObjectDataSource::memory));
    EXPECT_FALSE(cubit.state().isFavorite);
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("Unknown source")));
    test::waitFor(cubit.toggleFavorite(kept->id(), CodeObjectDataSource::memory));
    EXPECT_FALSE(cubit.state().isFavorite);
}

}  // namespace
