// Reading a lottery ticket from a picture file, text recognition included: the clean renders of
// both printed tickets, each photo-like variant and the noisy 12-megapixel picture. For each:
// the wall time per picture (recognition runs on a worker thread) and how many of the ticket's
// numbers it reads right and wrong. Run with OMP_THREAD_LIMIT=1, as the app does.
#include "domain/analytics/error_log_service.h"
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"
#include "infrastructure/lottery/tesseract_text_recognizer.h"
#include "infrastructure/lottery/ticket_pictures.h"
#include "support/wait_for.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class SilentErrorLog : public ErrorLogService {
public:
    QCoro::Task<> logError(std::exception_ptr, StackTrace) override { co_return; }
};

void readTicket(benchmark::State& state, const QString& path, const LotteryTicket& expected) {
    MlKitLotteryTicketScannerService service([] { return std::make_unique<TesseractTextRecognizer>(); },
                                             std::make_shared<SilentErrorLog>());
    std::optional<LotteryTicket> read;
    for (auto _ : state)
        read = test::waitFor(service.scanLotteryTicket(path), std::chrono::minutes(5));
    const test::NumbersRead count = test::compareNumbers(expected, read);
    state.counters["right"] = count.right;
    state.counters["wrong"] = count.wrong;
    state.counters["game"] = read && read->type() == expected.type();
}

void registerPictures(const QTemporaryDir& folder) {
    for (const test::PrintedTicket& ticket : test::printedTickets()) {
        const QImage clean = test::renderTicket(ticket);
        for (const test::PictureVariant& variant : test::pictureVariants()) {
            const QString path =
                folder.filePath(QStringLiteral("%1 %2.%3").arg(ticket.name, variant.name, variant.extension));
            variant.write(clean, path);
            const std::string name = std::string("BM_ReadTicket/") + ticket.name + "/" + variant.name;
            benchmark::RegisterBenchmark(name.c_str(), readTicket, path, ticket.expected)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(3);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QTemporaryDir folder;
    registerPictures(folder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
