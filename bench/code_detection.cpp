// Readers of codes over every sample image, in one run so that their times compare: the app's
// detector for camera frames and for imported photos, zxing-cpp alone, ZBar alone and
// zxing-cpp then ZBar, the libraries as they come. For each: how many it reads right, how many
// it misreads, the mean and worst time per image (each image's best of the iterations; decoding
// the image file not included) and the time on a picture without a code, plain and busy. Times
// are the reading thread's processor time, which other processes on a busy machine do not
// inflate. Then the crop of a camera frame to its scan band.
#include "infrastructure/scanner/camera_image_cropper.h"
#include "infrastructure/scanner/code_detector.h"
#include "support/code_samples.h"

#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <zbar.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Reader = std::function<std::optional<ReadCodeResponse>(const LuminanceImage&)>;

// A sample's picture already turned to 8-bit grey, loaded before timing so that decoding the image
// file stays out of the measured time.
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

// The scan band of a 1280 × 720 camera frame showing no code: soft shapes with sensor noise.
QImage pictureWithoutCode() {
    // 360 rows, half the height of a 720-row frame.
    constexpr int width = 1280;
    constexpr int height = 360;
    // A fixed seed, so every run reads the same picture.
    QRandomGenerator random(7);
    // A 40 × 11 grid of random greys (1280 / 32 and 360 / 32 by integer division), scaled up
    // smoothly, gives the soft shapes.
    QImage coarse(width / 32, height / 32, QImage::Format_Grayscale8);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            coarse.scanLine(y)[x] = uchar(random.bounded(40, 220));
    QImage picture = coarse.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Adds noise of −8 to +8 to each pixel (bounded excludes its upper end), clamped to 0–255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.scanLine(y)[x] = uchar(std::clamp(picture.scanLine(y)[x] + random.bounded(-8, 9), 0, 255));
    return picture;
}

// The same band crowded with edges, as print or fabric gives: every retry of the detector runs
// on it and finds nothing.
QImage busyPictureWithoutCode() {
    constexpr int width = 1280;
    constexpr int height = 360;
    QRandomGenerator random(11);
    QImage picture(width, height, QImage::Format_Grayscale8);
    // Each random grey fills a 2 × 2 block, so an edge can fall at every second pixel both ways;
    // width and height are even, so x + 1 and y + 1 stay inside the picture.
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            const uchar value = uchar(random.bounded(256));
            picture.scanLine(y)[x] = picture.scanLine(y)[x + 1] = value;
            picture.scanLine(y + 1)[x] = picture.scanLine(y + 1)[x + 1] = value;
        }
    return picture;
}

// ZBar with the app's symbologies and nothing more: a new scanner per picture, its first symbol.
std::optional<ReadCodeResponse> readWithPlainZbar(const LuminanceImage& image) {
    using namespace zbar;
    // ZBar's Y800 wants rows without padding, so each row is copied from its bytesPerRow stride
    // down to width bytes.
    QByteArray packed(qsizetype(image.width) * image.height, Qt::Uninitialized);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(packed.data() + qsizetype(y) * image.width, image.data + qsizetype(y) * image.bytesPerRow,
                    image.width);
    const std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)> scanner(
        zbar_image_scanner_create(), zbar_image_scanner_destroy);
    // ZBAR_NONE applies the setting to every symbology, so all are switched off first and only the
    // listed ones switched back on.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    // The same table serves to enable the symbologies and to map ZBar's answer back to the app's
    // enum.
    const std::pair<zbar_symbol_type_t, CodeSymbologies> symbologies[] = {
        {ZBAR_QRCODE, CodeSymbologies::QR_CODE}, {ZBAR_EAN13, CodeSymbologies::EAN_13},
        {ZBAR_EAN8, CodeSymbologies::EAN_8},     {ZBAR_UPCA, CodeSymbologies::UPCA},
        {ZBAR_UPCE, CodeSymbologies::UPCE}};
    for (const auto& entry : symbologies)
        zbar_image_scanner_set_config(scanner.get(), entry.first, ZBAR_CFG_ENABLE, 1);
    const std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> zbarImage(zbar_image_create(), zbar_image_destroy);
    // Y800 is ZBar's 8-bit greyscale format, matching the packed bytes.
    zbar_image_set_format(zbarImage.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zbarImage.get(), unsigned(image.width), unsigned(image.height));
    // No cleanup handler, so ZBar does not free the bytes; packed is declared before zbarImage and
    // so outlives it.
    zbar_image_set_data(zbarImage.get(), packed.constData(), static_cast<unsigned long>(packed.size()), nullptr);
    // ZBar answers the number of symbols found, or a negative number on error; both zero and an
    // error count as no read.
    if (zbar_scan_image(scanner.get(), zbarImage.get()) <= 0)
        return std::nullopt;
    // Only the first symbol counts, even when the scan found several.
    const zbar_symbol_t* symbol = zbar_image_first_symbol(zbarImage.get());
    const auto type = zbar_symbol_get_type(symbol);
    const auto known = std::find_if(std::begin(symbologies), std::end(symbologies),
                                    [type](const auto& entry) { return entry.first == type; });
    return ReadCodeResponse(QString::fromUtf8(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol))),
                            known == std::end(symbologies) ? CodeSymbologies::UNKNOWN : known->second);
}

// The calling thread's processor time in milliseconds, built from the seconds and nanoseconds
// parts.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Times one read, including the wrap into LuminanceImage, and hands its answer back through hit so
// the caller can check it without reading again.
double millisecondsToRead(const Reader& read, const QImage& greyscale, std::optional<ReadCodeResponse>& hit) {
    const double start = threadMilliseconds();
    hit = read(LuminanceImage::of(greyscale));
    return threadMilliseconds() - start;
}

void readEverySampleImage(benchmark::State& state, const Reader& read) {
    const std::vector<LoadedSample> samples = loadSamples();
    const QImage withoutCode = pictureWithoutCode();
    const QImage busyWithoutCode = busyPictureWithoutCode();
    // Each entry starts at the largest double, so the first iteration always replaces it;
    // afterwards it keeps that image's best time over the iterations.
    std::vector<double> bestMs(samples.size(), std::numeric_limits<double>::max());
    double noCodeMs = std::numeric_limits<double>::max();
    double busyNoCodeMs = std::numeric_limits<double>::max();
    int right = 0;
    int misreads = 0;
    int noCodeHits = 0;
    for (auto _ : state) {
        // Reset each iteration, so the counters show the last iteration's counts rather than a
        // sum.
        right = 0;
        misreads = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::optional<ReadCodeResponse> hit;
            bestMs[i] = std::min(bestMs[i], millisecondsToRead(read, samples[i].greyscale, hit));
            if (!hit)
                continue;
            const test::CodeSample& sample = samples[i].sample;
            // A hit counts as right only when both text and symbology match. Any other hit is a
            // misread, and no hit counts as neither.
            if (hit->text() == sample.expectedText && hit->symbology() == sample.symbology)
                ++right;
            else
                ++misreads;
        }
        std::optional<ReadCodeResponse> hit;
        noCodeMs = std::min(noCodeMs, millisecondsToRead(read, withoutCode, hit));
        // Assigned rather than added, so noCodeHits ends at 0 to 2 for the last iteration: one for
        // each picture without a code on which something was read.
        noCodeHits = hit.has_value();
        // hit is reused; millisecondsToRead overwrites it with this read's answer.
        busyNoCodeMs = std::min(busyNoCodeMs, millisecondsToRead(read, busyWithoutCode, hit));
        noCodeHits += hit.has_value();
    }
    // The mean is taken over each image's best time. For example, bests of 2, 3 and 7 ms give a
    // mean of 4 and a worst of 7.
    double totalMs = 0;
    for (const double ms : bestMs)
        totalMs += ms;
    state.counters["images"] = double(samples.size());
    state.counters["right"] = right;
    state.counters["misreads"] = misreads;
    // Guarded so that an empty sample list reports 0 instead of dividing by zero or dereferencing
    // an empty range.
    state.counters["mean_ms"] = samples.empty() ? 0 : totalMs / double(samples.size());
    state.counters["worst_ms"] = samples.empty() ? 0 : *std::max_element(bestMs.begin(), bestMs.end());
    state.counters["no_code_ms"] = noCodeMs;
    state.counters["busy_no_code_ms"] = busyNoCodeMs;
    state.counters["no_code_hits"] = noCodeHits;
}

// Registered at run time so that one function, readEverySampleImage, runs for each reader under
// its own name. The three readers are built once, and their lambdas share them through shared_ptr.
void registerReaders() {
    const auto cameraFrame = std::make_shared<CodeDetector>(DetectionEffort::CameraFrame);
    const auto photo = std::make_shared<CodeDetector>(DetectionEffort::Photo);
    const auto zxing = std::make_shared<ZxingCodeReader>();
    // zbar_alone and zxing_then_zbar use the plain ZBar above, with a new scanner for each
    // picture.
    const std::pair<const char*, Reader> readers[] = {
        {"BM_ReadEverySampleImage/detector_camera_frame",
         [cameraFrame](const LuminanceImage& image) { return cameraFrame->detect(image); }},
        {"BM_ReadEverySampleImage/detector_photo", [photo](const LuminanceImage& image) { return photo->detect(image); }},
        {"BM_ReadEverySampleImage/zxing_alone", [zxing](const LuminanceImage& image) { return zxing->read(image); }},
        {"BM_ReadEverySampleImage/zbar_alone", readWithPlainZbar},
        {"BM_ReadEverySampleImage/zxing_then_zbar",
         [zxing](const LuminanceImage& image) {
             auto hit = zxing->read(image);
             // zxing's answer when it has one, otherwise ZBar's on the same image.
             return hit ? hit : readWithPlainZbar(image);
         }},
    };
    for (const auto& [name, read] : readers)
        benchmark::RegisterBenchmark(name, readEverySampleImage, read)->Unit(benchmark::kMillisecond)->Iterations(5);
}

void BM_CropFrameToScanBand(benchmark::State& state) {
    constexpr int width = 1280;
    constexpr int height = 720;
    // A 4:2:0 frame: a full luminance plane and two half-width, half-height chroma planes, each
    // given with its row stride. The planes are filled with constant bytes, since only the cost of
    // the crop is measured.
    const CameraFrame frame(width, height,
                            {{QByteArray(qsizetype(width) * height, 'y'), width},
                             {QByteArray(qsizetype(width / 2) * (height / 2), 'u'), width / 2},
                             {QByteArray(qsizetype(width / 2) * (height / 2), 'v'), width / 2}});
    for (auto _ : state)
        benchmark::DoNotOptimize(CameraImageCropper(frame).bytes().size());
}
BENCHMARK(BM_CropFrameToScanBand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Adds the five reader benchmarks; the crop benchmark is already registered by BENCHMARK.
    registerReaders();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
