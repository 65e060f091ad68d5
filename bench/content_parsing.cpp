// Turning decoded texts into records through the content parsers, as a scan does.
#include "core/di/configure_dependencies.h"
#include "domain/codes/uuid.h"
#include "domain/parsing/code_object_message_factory.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace {

constexpr int payloadCount = 10000;

// One of each kind, from the first parser's claim to the plain-text fallback.
const char* const kinds[] = {
    "mailto:team%1@example.com?subject=Weekly%20sync&body=Agenda",
    "contact%1@example.org",
    "tel:+1555010%1",
    "SMSTO:+1555010%1:Running late",
    "sms:+1555010%1&body=On my way",
    "WIFI:T:WPA;S:Office-%1;P:correct horse battery;;",
    "geo:48.8588%1,2.2943,35",
    "https://example.com/products/%1?ref=qr&utm_source=flyer",
    "www.example.org/menu/%1",
    "MEBKM:TITLE:Shop %1;URL:https\\://shop.example.com;;",
    "Table %1 - scan to order",
    "Serial number SN-%1-XYZ",
};

std::vector<QString> mixedPayloads() {
    std::vector<QString> payloads;
    payloads.reserve(payloadCount);
    for (int i = 0; i < payloadCount; ++i)
        payloads.push_back(QString::fromUtf8(kinds[i % std::size(kinds)]).arg(i));
    return payloads;
}

QCoro::Task<> collect(QCoro::Task<std::shared_ptr<const CodeObject>> parsing,
                      std::shared_ptr<const CodeObject>& record) {
    record = co_await std::move(parsing);
}

void BM_ParseMixedPayloads(benchmark::State& state) {
    auto& locator = ServiceLocator::instance();
    locator.reset();
    auto configured = initServiceLocator(locator);
    auto factory = locator.get<CodeObjectMessageFactory>();
    const auto payloads = mixedPayloads();
    for (auto _ : state) {
        for (const QString& payload : payloads) {
            std::shared_ptr<const CodeObject> record;
            // Every parser here answers at once, so the work is done when `collect` returns.
            auto done = collect(factory->execute(payload, CodeSymbologies::QR_CODE), record);
            if (!record)
                throw std::logic_error("a payload was not parsed at once");
            benchmark::DoNotOptimize(record);
        }
    }
    state.SetItemsProcessed(state.iterations() * payloadCount);
    locator.reset();
}
BENCHMARK(BM_ParseMixedPayloads)->Unit(benchmark::kMillisecond);

// The share of the above that goes to the new identifier every record gets.
void BM_IdentifiersAlone(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < payloadCount; ++i)
            benchmark::DoNotOptimize(Uuid::generate());
    }
    state.SetItemsProcessed(state.iterations() * payloadCount);
}
BENCHMARK(BM_IdentifiersAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
