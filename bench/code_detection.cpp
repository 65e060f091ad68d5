// The code detector over every sample image: how many it reads, how many it misreads, and the
// mean and worst time per image (decoding the image file not included). Then the crop of a
// camera frame to its scan band.
#include "infrastructure/scanner/camera_image_cropper.h"
#include "infrastructure/scanner/code_detector.h"
#include "support/code_samples.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

struct LoadedSample {
    QImage greyscale;
    test::CodeSample sample;
};

std::vector<LoadedSample> loadSamples() {
    std::vector<LoadedSample> loaded;
    for (const test::CodeSample& sample : test::codeSamples())
        loaded.push_back({QImage(sample.imagePath).convertToFormat(QImage::Format_Grayscale8), sample});
    return loaded;
}

void BM_DetectEverySampleImage(benchmark::State& state) {
    const std::vector<LoadedSample> samples = loadSamples();
    CodeDetector detector;
    int read = 0;
    int misreads = 0;
    double totalMs = 0;
    double worstMs = 0;
    long long runs = 0;
    for (auto _ : state) {
        read = 0;
        misreads = 0;
        for (const LoadedSample& loaded : samples) {
            const auto start = std::chrono::steady_clock::now();
            const auto hit = detector.detect(LuminanceImage::of(loaded.greyscale));
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            totalMs += ms;
            worstMs = std::max(worstMs, ms);
            ++runs;
            if (!hit)
                continue;
            if (hit->text() == loaded.sample.expectedText && hit->symbology() == loaded.sample.symbology)
                ++read;
            else
                ++misreads;
        }
    }
    state.counters["images"] = double(samples.size());
    state.counters["read"] = read;
    state.counters["misreads"] = misreads;
    state.counters["mean_ms"] = runs ? totalMs / double(runs) : 0;
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_DetectEverySampleImage)->Unit(benchmark::kMillisecond);

void BM_CropFrameToScanBand(benchmark::State& state) {
    constexpr int width = 1280;
    constexpr int height = 720;
    const CameraFrame frame(width, height,
                            {{QByteArray(qsizetype(width) * height, 'y'), width},
                             {QByteArray(qsizetype(width / 2) * (height / 2), 'u'), width / 2},
                             {QByteArray(qsizetype(width / 2) * (height / 2), 'v'), width / 2}});
    for (auto _ : state)
        benchmark::DoNotOptimize(CameraImageCropper(frame).bytes().size());
}
BENCHMARK(BM_CropFrameToScanBand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
