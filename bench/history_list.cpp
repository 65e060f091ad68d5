// The history list over 10,000 stored records: the first load, each change of filter, search and
// order until its list is there, and what a key typed into the search costs the window's thread
// (the query, the list model's changes and the list view's next frame), in thread CPU time.
#include "box_filling.h"
#include "application/history/history_screen_bloc.h"
#include "application/history/history_store_failures.h"
#include "application/shell/main_screen_cubit.h"
#include "core/di/service_locator.h"
#include "domain/codes/url_code.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "fakes/recording_error_log.h"
#include "gui_benchmark_main.h"
#include "history_stores.h"
#include "shown_history.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/history/history_records_model.h"

#include <QTemporaryDir>


#include <benchmark/benchmark.h>

namespace {

constexpr int recordCount = 10000;

std::shared_ptr<const CodeObject> record(int i) {
    const CodeObjectCommon common{
        .id = Uuid::generate(),
        .encodingType = EncodingType::qr,
        .customTitle = i % 3 ? std::optional<QString>() : QStringLiteral("Title %1").arg(i),
        .creationDate = DateTime::local(2025, 1, 1).addMilliseconds((i * 7919LL % recordCount) * 1000),
        .lastUpdateDate = DateTime::local(2025, 1, 1).addMilliseconds(i * 1000LL),
        .isFavorite = i % 10 == 0};
    return std::make_shared<UrlCode>(common,
                                     UrlCode::Fields{.url = QStringLiteral("https://example.com/record/%1").arg(i),
                                                     .urlTitle = QStringLiteral("Record")});
}

struct History {
    History() : stores(folder.path()) { stores.fill(recordCount / 2, record); }

    std::unique_ptr<HistoryScreenBloc> loadedBloc() const {
        auto bloc = std::make_unique<HistoryScreenBloc>(stores.collaborators);
        settle(*bloc);
        return bloc;
    }

    static void settle(HistoryScreenBloc& bloc) {
        QCoreApplication::processEvents();
        test::waitUntil([&] { return bloc.isIdle(); }, std::chrono::minutes(1));
    }

    QTemporaryDir folder;
    HistoryStores stores;
};

void BM_HistoryFirstLoad(benchmark::State& state) {
    History history;
    for (auto _ : state) {
        const auto bloc = history.loadedBloc();
        if (bloc->status().records.size() != recordCount)
            state.SkipWithError("records missing");
    }
}
BENCHMARK(BM_HistoryFirstLoad)->Unit(benchmark::kMillisecond);

// Each iteration changes the query once, alternating between two values, and waits for the new list.
void runQueryChanges(benchmark::State& state, const FilterData::Changes& first, const FilterData::Changes& second) {
    History history;
    const auto bloc = history.loadedBloc();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        bloc->add(HistoryScreenUpdateFilters{{bloc->status().activeFilters->copyWith(flip ? first : second)}});
        History::settle(*bloc);
    }
}

void BM_HistorySwitchFilter(benchmark::State& state) {
    runQueryChanges(state, {.filterType = FilterTypes::favorites}, {.filterType = FilterTypes::all});
}
BENCHMARK(BM_HistorySwitchFilter)->Unit(benchmark::kMillisecond);

void BM_HistorySearch(benchmark::State& state) {
    runQueryChanges(state, {.searchText = QStringLiteral("TITLE 12")}, {.searchText = QStringLiteral("record/9")});
}
BENCHMARK(BM_HistorySearch)->Unit(benchmark::kMillisecond);

void BM_HistorySortByTitle(benchmark::State& state) {
    runQueryChanges(state, {.sortType = CodeObjectSortType::titleAsc}, {.sortType = CodeObjectSortType::titleDesc});
}
BENCHMARK(BM_HistorySortByTitle)->Unit(benchmark::kMillisecond);

// Each iteration types one key, the search going from one text to the other and back, and counts
// the window thread's CPU time until the list is drawn.
void BM_HistorySearchKeyOnWindowThread(benchmark::State& state, const char* shorter, const char* longer) {
    History history;
    ShownHistory shown(history.loadedBloc());
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const double start = threadSeconds();
        shown.typeAndShow(QString::fromUtf8(flip ? longer : shorter));
        state.SetIterationTime(threadSeconds() - start);
    }
}
// A key that narrows a long list to a tenth and its removal.
BENCHMARK_CAPTURE(BM_HistorySearchKeyOnWindowThread, narrowing, "record/1", "record/12")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The first key over the whole list and its removal.
BENCHMARK_CAPTURE(BM_HistorySearchKeyOnWindowThread, first, "", "9")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
