// Making record identifiers: the app's own version-1 generator against libuuid's
// uuid_generate_time, which asks the uuidd daemon on every call.
#include "domain/codes/uuid.h"

#include <benchmark/benchmark.h>
#include <uuid/uuid.h>

namespace {

void BM_LibuuidGenerateTime(benchmark::State& state) {
    for (auto _ : state) {
        uuid_t binary;
        uuid_generate_time(binary);
        char text[37];
        uuid_unparse_lower(binary, text);
        benchmark::DoNotOptimize(QString::fromLatin1(text));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibuuidGenerateTime);

void BM_UuidGenerate(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Uuid::generate());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UuidGenerate);
BENCHMARK(BM_UuidGenerate)->Threads(4);

}  // namespace

BENCHMARK_MAIN();
