// Rendering one record into its JPEG image, as saving and export do for every record.
#include "gui_benchmark_main.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"

#include <benchmark/benchmark.h>

namespace {

// The request, with a 51-character URL, is built once outside the loop, so only the render is
// timed.
void BM_RenderQrImage(benchmark::State& state) {
    const CodeImageRequest request{CodeImageRequest::Layout::bidimensional, CodeImageFormat::qrCode,
                                   QStringLiteral("https://example.com/products/4006381333931?ref=scan")};
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceCreateCodeObjectImageService::render(request));
}
BENCHMARK(BM_RenderQrImage)->Unit(benchmark::kMillisecond);

void BM_RenderEan13Image(benchmark::State& state) {
    // A 13-digit number through the barcode helper, rendered in the same way as the QR image
    // above.
    const auto request = CodeImageRequest::barcode(CodeImageFormat::ean13, QStringLiteral("4006381333931"));
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceCreateCodeObjectImageService::render(request));
}
BENCHMARK(BM_RenderEan13Image)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
