// JPEGs that cost far more than their size, each decoded as a product picture of 390 × 156 is,
// through the picture gate: the time until it is refused or shown, the peak memory above what was
// resident before, and whether it was refused. The goal: each hostile one refused in well under a
// second and a few MB; one of many scans that the budget admits may take up to the budget while
// its scans are counted. An ordinary progressive photo of 12 MP is shown for comparison.
#include "gui_benchmark_main.h"
#include "picture_memory.h"
#include "pictures/shown_picture.h"
#include "support/scripted_jpeg.h"

#include <QBuffer>

namespace {

using test::JpegLayout;

struct CostlyJpeg {
    const char* name;
    QSize size;
    JpegLayout layout;
};

const CostlyJpeg costlyJpegs[] = {
    {"8000 x 8000, a scan a full colour component", {8000, 8000},
     JpegLayout{.fullColour = true, .scans = test::scanPerComponent(3)}},
    {"8000 x 8000, a scan a component", {8000, 8000}, JpegLayout{.scans = test::scanPerComponent(3)}},
    {"4000 x 4000, ten components in three scans", {4000, 4000},
     JpegLayout{.components = 10, .scans = {{{0, 1, 2, 3}}, {{4, 5, 6, 7}}, {{8, 9}}}}},
    {"5000 x 5000, a scan a coefficient's bits", {5000, 5000}, JpegLayout{.scans = test::scanPerCoefficientBits(3)}},
    {"4400 x 4400, a scan a coefficient's bits", {4400, 4400}, JpegLayout{.scans = test::scanPerCoefficientBits(3)}},
    {"4400 x 4400 grey, a scan a coefficient's bits", {4400, 4400},
     JpegLayout{.components = 1, .scans = test::scanPerCoefficientBits(1)}},
    {"4000 x 3000, arithmetic-coded", {4000, 3000}, JpegLayout{.arithmetic = true}},
    {"4000 x 3000, progressive", {4000, 3000}, JpegLayout{.progressive = true}},
};
constexpr int costlyJpegCount = int(sizeof costlyJpegs / sizeof costlyJpegs[0]);

void BM_CostlyJpeg(benchmark::State& state) {
    const CostlyJpeg& jpeg = costlyJpegs[state.range(0)];
    state.SetLabel(jpeg.name);
    QByteArray bytes = test::scriptedJpeg(jpeg.size, jpeg.layout);
    const double before = statusMB("VmRSS");
    resetPeakMemory();
    bool refused = false;
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        refused = ShownPicture::decode(buffer, {390, 156}, ShownPicture::Fit::inside, nullptr).isNull();
    }
    state.counters["file_KB"] = double(bytes.size()) / 1024;
    state.counters["peak_above_before_MB"] = peakMemoryMB() - before;
    state.counters["refused"] = refused;
}
BENCHMARK(BM_CostlyJpeg)->DenseRange(0, costlyJpegCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
