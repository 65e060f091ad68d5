// History's actions over a large history of distinct records: select all, delete the selection,
// the CSV and TXT exports and a search typed into a shown list (at 10,000, 20,000 and 100,000 records),
// the JPEG export (at 1,000 and 10,000), and the opening of the history, the first of the process and
// a return to it (at 10,000 and 100,000). Each reports the time until it is done and, as
// "window_s", the CPU time it took of the window's thread, which must stay free to answer.
#include "box_filling.h"
#include "application/export/export_companion.h"
#include "application/history/history_screen_bloc.h"
#include "application/history/history_store_failures.h"
#include "application/shell/main_screen_cubit.h"
#include "core/di/service_locator.h"
#include "domain/codes/url_code.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "domain/sharing/share_app_service.h"
#include "fakes/recording_error_log.h"
#include "gui_benchmark_main.h"
#include "history_stores.h"
#include "shown_history.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/export/device_io_export_service.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/history/history_records_model.h"
#include "ui/history/history_screen_model.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>


#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<const CodeObject> record(int i) {
    const CodeObjectCommon common{
        .id = Uuid::generate(),
        .encodingType = EncodingType::qr,
        .customTitle = i % 3 ? std::optional<QString>() : QStringLiteral("Title %1").arg(i),
        .creationDate = DateTime::local(2025, 1, 1).addMilliseconds(i * 7919LL % 100000 * 1000),
        .lastUpdateDate = DateTime::local(2025, 1, 1).addMilliseconds(i * 1000LL),
        .isFavorite = i % 10 == 0};
    return std::make_shared<UrlCode>(common,
                                     UrlCode::Fields{.url = QStringLiteral("https://example.com/record/%1").arg(i),
                                                     .urlTitle = QStringLiteral("Record")});
}

// Shares nothing: the sheet closes at once.
class ClosedSheet : public ShareAppService {
public:
    std::optional<QRectF> getSharePositionOrigin(const QQuickItem*) const override { return std::nullopt; }
    QCoro::Task<> shareText(std::optional<QRectF>, std::optional<QString>, QString) override { co_return; }
    QCoro::Task<ShareOutcome> shareXFiles(QList<ShareableFile>, std::optional<QRectF>) override {
        co_return ShareOutcome::dismissed;
    }
};

// Times one action: its end on the clock and the window thread's CPU time, as the iteration's
// time and the "window_s" counter.
class ActionTimer {
public:
    explicit ActionTimer(benchmark::State& state) : state_(state) {}
    template <class Action>
    void time(Action action) {
        QElapsedTimer clock;
        clock.start();
        const double window = threadSeconds();
        action();
        windowSeconds_ += threadSeconds() - window;
        state_.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    ~ActionTimer() {
        state_.counters["window_s"] = benchmark::Counter(windowSeconds_, benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    double windowSeconds_ = 0;
};

// Stores of `count` records, half scanned and half created, with the history state holder over them.
struct History {
    explicit History(int count) : stores(folder.path()) {
        exports = std::make_shared<ExportCompanion>(
            std::make_shared<DeviceIOExportService>(std::make_shared<ClosedSheet>(), stores.io, stores.renderer,
                                                    std::make_shared<test::RecordingErrorLog>()),
            stores.collaborators.scans, stores.collaborators.creations);
        stores.fill(count / 2, record);
    }

    std::unique_ptr<HistoryScreenBloc> loadedBloc() const {
        auto bloc = std::make_unique<HistoryScreenBloc>(stores.collaborators);
        settle(*bloc);
        return bloc;
    }

    static void apply(HistoryScreenBloc& bloc, HistoryScreenEvent event) {
        bloc.add(std::move(event));
        settle(bloc);
    }

    static void settle(HistoryScreenBloc& bloc) {
        QCoreApplication::processEvents();
        runUntil([&] { return bloc.isIdle(); });
    }

    QTemporaryDir folder;
    HistoryStores stores;
    std::shared_ptr<ExportCompanion> exports;
};

void BM_HistorySelectAll(benchmark::State& state) {
    const History history(static_cast<int>(state.range(0)));
    const auto bloc = history.loadedBloc();
    HistoryRecordsModel rows;
    rows.setStatus(bloc->status());
    ActionTimer timer(state);
    for (auto _ : state) {
        timer.time([&] {
            History::apply(*bloc, HistoryScreenSelectAllRecords{});
            show(rows, bloc->status());
        });
        History::apply(*bloc, HistoryScreenEmptySelectedRecords{});
        show(rows, bloc->status());
    }
}
BENCHMARK(BM_HistorySelectAll)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration deletes every record of a history filled afresh.
void BM_HistoryDeleteSelection(benchmark::State& state) {
    ActionTimer timer(state);
    for (auto _ : state) {
        const History history(static_cast<int>(state.range(0)));
        const auto bloc = history.loadedBloc();
        HistoryRecordsModel rows;
        rows.setStatus(bloc->status());
        History::apply(*bloc, HistoryScreenToggleSelector{});
        History::apply(*bloc, HistoryScreenSelectAllRecords{});
        show(rows, bloc->status());
        timer.time([&] {
            History::apply(*bloc, HistoryScreenRemoveSelectedRecords{});
            show(rows, bloc->status());
        });
        if (!bloc->status().records.isEmpty())
            state.SkipWithError("records left");
    }
}
BENCHMARK(BM_HistoryDeleteSelection)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

enum class Format { csv, text, image };

// Each iteration exports the first `count` listed records, from reading them to the closed sheet.
void runExport(benchmark::State& state, Format format) {
    const History history(static_cast<int>(state.range(0)));
    const auto bloc = history.loadedBloc();
    QList<SelectionKey> keys;
    for (const auto& record : bloc->status().records)
        keys.append({record->id(), record->dataSource()});
    QQuickItem context;
    ActionTimer timer(state);
    for (auto _ : state) {
        timer.time([&] {
            QCoro::Task<ShareOutcome> exporting =
                format == Format::csv    ? history.exports->exportCsv(&context, std::nullopt, keys)
                : format == Format::text ? history.exports->exportTxt(&context, std::nullopt, keys)
                                         : history.exports->exportImage(&context, keys);
            runUntil([&] { return exporting.isReady(); });
        });
    }
}

void BM_HistoryExportCsv(benchmark::State& state) {
    runExport(state, Format::csv);
}
BENCHMARK(BM_HistoryExportCsv)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryExportTxt(benchmark::State& state) {
    runExport(state, Format::text);
}
BENCHMARK(BM_HistoryExportTxt)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryExportJpeg(benchmark::State& state) {
    runExport(state, Format::image);
}
BENCHMARK(BM_HistoryExportJpeg)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration types the first key of a search over the whole list, or takes it back: the rows
// that do not hold it leave in thousands of runs, and come back.
void BM_HistorySearchShown(benchmark::State& state) {
    const History history(static_cast<int>(state.range(0)));
    ShownHistory shown(history.loadedBloc());
    bool flip = false;
    ActionTimer timer(state);
    for (auto _ : state) {
        flip = !flip;
        timer.time([&] { shown.typeAndShow(flip ? QStringLiteral("9") : QString()); });
    }
}
BENCHMARK(BM_HistorySearchShown)->Arg(10000)->Arg(20000)->Arg(100000)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

// A window of the app's size whose list shows the rows of each opening of the history.
class HistoryWindow {
public:
    // Opens the history over the stores as the screen does (a new state holder, the screen's own
    // load after the holder's first, a new list model) until its `count` rows are in a drawn frame.
    void open(const HistoryScreenBloc::Collaborators& stores, int count) {
        rows_ = std::make_unique<HistoryRecordsModel>();
        window_.setRows(rows_.get());
        bloc_ = std::make_unique<HistoryScreenBloc>(stores);
        QObject::connect(bloc_.get(), &StateHolder::stateChanged, [this] {
            if (bloc_->state().hasRecords())
                show(*rows_, bloc_->state().status());
        });
        bloc_->add(HistoryScreenLoadRecords{FilterData::defaults()});
        runUntil([&] { return bloc_->isIdle() && rows_->rowCount() == count; });
        window_.nextFrame();
    }

    // Leaves the history: its list and state holder go.
    void leave() {
        window_.setRows(nullptr);
        bloc_.reset();
        rows_.reset();
    }

private:
    ListWindow window_;
    std::unique_ptr<HistoryRecordsModel> rows_;
    std::unique_ptr<HistoryScreenBloc> bloc_;
};

// Each iteration opens the history of a process that has not opened its stores yet.
void BM_HistoryOpenFirst(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const History history(count);
    HistoryWindow window;
    ActionTimer timer(state);
    for (auto _ : state) {
        const HistoryStores fresh(history.folder.path());
        timer.time([&] { window.open(fresh.collaborators, count); });
        window.leave();
    }
}
BENCHMARK(BM_HistoryOpenFirst)->Arg(10000)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration comes back to the history, its stores open from the opening before; "leave_window_s"
// is what leaving it again costs the window's thread.
void BM_HistoryOpenAgain(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const History history(count);
    HistoryWindow window;
    window.open(history.stores.collaborators, count);
    window.leave();
    double leaving = 0;
    {
        ActionTimer timer(state);
        for (auto _ : state) {
            timer.time([&] { window.open(history.stores.collaborators, count); });
            const double before = threadSeconds();
            window.leave();
            leaving += threadSeconds() - before;
        }
    }
    state.counters["leave_window_s"] = benchmark::Counter(leaving, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HistoryOpenAgain)->Arg(10000)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
