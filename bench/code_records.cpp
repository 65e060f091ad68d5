// Building, comparing and round-tripping records through the flat field map.
#include "fakes/sample_code.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int recordCount = 10000;

// Every third record, where i % 3 is 0, gets a custom title, so i = 3 gives "title 3" and i = 4
// none; the last argument is i * 0.5, e.g. 1.5 for i = 3.
std::vector<std::shared_ptr<const test::SampleCode>> buildRecords() {
    std::vector<std::shared_ptr<const test::SampleCode>> records;
    // Reserving up front keeps vector growth out of BM_BuildRecords' timed loop.
    records.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i) {
        records.push_back(std::make_shared<test::SampleCode>(
            CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr,
                             .customTitle = i % 3 ? std::optional<QString>() : QStringLiteral("title %1").arg(i)},
            QStringLiteral("record number %1").arg(i), QStringList{QStringLiteral("a"), QStringLiteral("b")}, i * 0.5));
    }
    return records;
}

void BM_BuildRecords(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(buildRecords());
    // Counts each record built, so the reported rate is per record rather than per batch.
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMillisecond);

void BM_CompareRecords(benchmark::State& state) {
    // Records and copies are built once before the timed loop, so only the comparisons are
    // measured.
    const auto records = buildRecords();
    std::vector<std::shared_ptr<const CodeObject>> copies;
    for (const auto& record : records)
        copies.push_back(record->copyCommonWith());
    for (auto _ : state) {
        int equal = 0;
        for (int i = 0; i < recordCount; ++i)
            equal += *records[i] == *copies[i];
        benchmark::DoNotOptimize(equal);
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_CompareRecords)->Unit(benchmark::kMillisecond);

void BM_RoundTripThroughFieldMap(benchmark::State& state) {
    const auto records = buildRecords();
    for (auto _ : state) {
        for (const auto& record : records) {
            // The common fields are rebuilt inside the timed loop, so each iteration pays for
            // collecting them, serializing the fields and rebuilding a record from them.
            const CodeObjectCommon common{.id = record->id(),
                                          .encodingType = record->encodingType(),
                                          .customTitle = record->customTitle(),
                                          .codeObjectStyle = record->codeObjectStyle(),
                                          .creationDate = record->creationDate(),
                                          .lastUpdateDate = record->lastUpdateDate(),
                                          .isFavorite = record->isFavorite()};
            benchmark::DoNotOptimize(test::SampleCode::fromFields(common, record->message(), record->serializeFields()));
        }
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_RoundTripThroughFieldMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
