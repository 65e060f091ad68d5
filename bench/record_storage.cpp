// Saving and loading 10,000 code records through the record store, against one raw SQLite query
// with the same decoding as the baseline.
#include "box_filling.h"
#include "domain/codes/url_code.h"
#include "gui_benchmark_main.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/storage/binary_reader.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/newest_first.h"
#include "support/wait_for.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Also the modulus of the update times in record(), so they stay within recordCount seconds of the
// start.
constexpr int recordCount = 10000;

// Deterministic apart from the id. Only every third record (i = 0, 3, 6, …) gets a custom title.
// Creation is i seconds after a fixed local start. Update is (i × 7919 mod 10000) seconds after
// it: 7919 shares no factor with 10000, so these are 10000 distinct offsets in another order. For
// example, i = 2 gives 15838 mod 10000 = 5838.
std::shared_ptr<const CodeObject> record(int i) {
    const CodeObjectCommon common{
        .id = Uuid::generate(),
        .encodingType = EncodingType::qr,
        .customTitle = i % 3 ? std::optional<QString>() : QStringLiteral("title %1").arg(i),
        .creationDate = DateTime::local(2025, 1, 1).addMilliseconds(i * 1000LL),
        .lastUpdateDate = DateTime::local(2025, 1, 1).addMilliseconds((i * 7919LL % recordCount) * 1000)};
    return std::make_shared<UrlCode>(common,
                                     UrlCode::Fields{.url = QStringLiteral("https://example.com/record/%1").arg(i),
                                                     .urlTitle = QStringLiteral("Record")});
}

// Renders nothing: the image bytes of one QR code made once, so that saving measures the store and
// the image file; rendering is measured on its own.
class FixedImageService : public CreateCodeObjectImageService {
public:
    // Every call returns the same bytes, and fits accepts any code.
    QCoro::Task<QByteArray> execute(std::shared_ptr<const CodeObject>) override { co_return bytes_; }
    bool fits(const CodeObject&) const override { return true; }

private:
    // Rendered once for each instance. BM_SaveRecords builds a Store in every iteration, so one
    // render is inside the timed part.
    QByteArray bytes_ = DeviceCreateCodeObjectImageService::render(
        {CodeImageRequest::Layout::bidimensional, CodeImageFormat::qrCode, QStringLiteral("https://example.com")});
};

struct Store {
    explicit Store(const QString& folder)
        : provider(std::make_shared<BoxProvider>(folder + QStringLiteral("/store"))),
          repository(provider, std::make_shared<CodeObjectFromBoxFactory>(),
                     std::make_shared<PlatformIOProvider>([folder] { return folder + QStringLiteral("/library"); },
                                                          [folder] { return folder + QStringLiteral("/cache"); }),
                     std::make_shared<FixedImageService>()) {}

    // Declared before repository, so it is initialised first; repository's initialiser uses it.
    std::shared_ptr<BoxProvider> provider;
    BoxCreateRecordRepository repository;
};

// Fills the box "CreateRecord" of a new store with the records' stored bytes in one transaction.
QString filledStore(QTemporaryDir& folder) {
    // A temporary Store only opens the database. It is destroyed before fillBox writes
    // CreateRecord.sqlite, and the caller opens a new Store over the filled folder.
    test::waitFor(Store(folder.path()).provider->database());
    fillBox(folder.path() + QStringLiteral("/store/CreateRecord.sqlite"), recordCount, record);
    return folder.path();
}

void BM_SaveRecords(benchmark::State& state) {
    // Built before timing so that id generation is not measured.
    std::vector<std::shared_ptr<const CodeObject>> records;
    for (int i = 0; i < recordCount; ++i)
        records.push_back(record(i));
    for (auto _ : state) {
        // A new folder and store for each iteration, so every run saves into an empty store,
        // awaiting each save in turn.
        QTemporaryDir folder;
        Store store(folder.path());
        for (const auto& code : records)
            test::waitFor(store.repository.save(code));
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_SaveRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadAllNewestFirst(benchmark::State& state) {
    QTemporaryDir folder;
    Store store(filledStore(folder));
    for (auto _ : state) {
        const auto records = test::waitFor(store.repository.readAll());
        // A short read marks the run as failed rather than reporting a time for fewer records.
        if (records.size() != recordCount)
            state.SkipWithError("records missing");
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_ReadAllNewestFirst)->Unit(benchmark::kMillisecond);

void BM_RawSqliteReadBaseline(benchmark::State& state) {
    QTemporaryDir folder;
    filledStore(folder);
    // The adapter registry BinaryReader needs to decode the stored record bytes.
    const auto registry = BoxProvider::adapters();
    const CodeObjectFromBoxFactory factory;
    sqlite3* db = nullptr;
    sqlite3_open((folder.path() + QStringLiteral("/store/CreateRecord.sqlite")).toUtf8().constData(), &db);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM entries", -1, &select, nullptr);
    for (auto _ : state) {
        QList<std::shared_ptr<const CodeObject>> records;
        while (sqlite3_step(select) == SQLITE_ROW) {
            const QByteArrayView bytes(static_cast<const char*>(sqlite3_column_blob(select, 0)),
                                       sqlite3_column_bytes(select, 0));
            BinaryReader reader(bytes, *registry);
            records.append(factory.executeFromBoxCodeObject(reader.readRecord<BoxCodeObject>()));
        }
        // Rewinds the statement so the next iteration steps through every row again.
        sqlite3_reset(select);
        // Sorts newest first as well, so the baseline covers ordering as well as decoding.
        sortNewestFirst(records);
        // Keeps the decoded list from being optimised away.
        benchmark::DoNotOptimize(records);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_RawSqliteReadBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
