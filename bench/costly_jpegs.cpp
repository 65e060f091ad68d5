// JPEGs that cost far more than their size, each decoded through the picture gate as a product
// picture of 390 × 156 is, and as a ticket photo is (a picked photo, at 4000 px or else 2000 px):
// the time until it is refused or shown, the peak memory above what was resident before, and
// whether it was refused. The goal: each hostile one refused in well under a second and a few MB;
// one of many scans that the budget admits may take up to the budget while its scans are counted,
// and up to 12 passes over its picture. Ordinary progressive photos of 12 and 48 MP are shown for
// comparison (the 48 MP one only as a picked photo).
#include "gui_benchmark_main.h"
#include "picture_memory.h"
#include "pictures/shown_picture.h"
#include "support/scripted_jpeg.h"

#include <QBuffer>

#include <functional>

namespace {

using test::JpegLayout;

struct CostlyJpeg {
    const char* name;
    QSize size;
    JpegLayout layout;
    // How many times its last scan comes, where a crafted file repeats it.
    int lastScanTimes = 1;

    QByteArray bytes() const {
        const QByteArray written = test::scriptedJpeg(size, layout);
        const int lastScan = int(layout.scans.size()) - 1;
        return lastScanTimes > 1 ? test::withScanRepeated(written, lastScan, lastScanTimes) : written;
    }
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
    {"4000 x 4000, a colour component's scan 197 times", {4000, 4000},
     JpegLayout{.scans = test::scanPerComponent(3)}, 197},
    {"5600 x 5600 grey, 190 scans of a coefficient's bits", {5600, 5600},
     JpegLayout{.components = 1, .scans = test::scanPerCoefficientBits(1)}},
    {"4000 x 3000, progressive", {4000, 3000}, JpegLayout{.progressive = true}},
    {"8000 x 6000 in full colour, progressive", {8000, 6000}, JpegLayout{.fullColour = true, .progressive = true}},
};
constexpr int costlyJpegCount = int(sizeof costlyJpegs / sizeof costlyJpegs[0]);

// Decodes the JPEG of the table's row `state.range(0)` as `decode` does, once.
void measure(benchmark::State& state, const std::function<QImage(QIODevice&)>& decode) {
    const CostlyJpeg& jpeg = costlyJpegs[state.range(0)];
    state.SetLabel(jpeg.name);
    QByteArray bytes = jpeg.bytes();
    const double before = statusMB("VmRSS");
    resetPeakMemory();
    bool refused = false;
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        refused = decode(buffer).isNull();
    }
    state.counters["file_KB"] = double(bytes.size()) / 1024;
    state.counters["peak_above_before_MB"] = peakMemoryMB() - before;
    state.counters["refused"] = refused;
}

void BM_CostlyJpeg(benchmark::State& state) {
    measure(state, [](QIODevice& device) {
        return ShownPicture::decode(device, {390, 156}, ShownPicture::Fit::inside, nullptr);
    });
}
BENCHMARK(BM_CostlyJpeg)->DenseRange(0, costlyJpegCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CostlyJpegAsTicketPhoto(benchmark::State& state) {
    measure(state, [](QIODevice& device) {
        return ShownPicture::decodePicked(device, {4000, 4000}, nullptr, nullptr, {2000, 2000});
    });
}
BENCHMARK(BM_CostlyJpegAsTicketPhoto)->DenseRange(0, costlyJpegCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
