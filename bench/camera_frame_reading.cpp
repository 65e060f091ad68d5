// The window while the scanner reads camera frames. Frames of photos without a code but with
// code-like texture (print, fabric) and of hard retail codes go to the camera frame reader one
// after another, each a few milliseconds after the last one's answer (the camera widget waits
// longer between frames, which would only make the run slower). A timer beating every millisecond
// on the window's thread shows how long the window is held: the longest stall is the longest gap
// between two beats, less the beat, and the longest work is the most processor time the window's
// thread spent between two beats. Also the mean and worst time from handing a frame over to its
// answer, and, as a yardstick, the same figures of the beat alone.
#include "gui_benchmark_main.h"
#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"
#include "platform/camera/greyscale_camera_image.h"
#include "support/code_samples.h"
#include "support/test_paths.h"

#include <QCoro/QCoroTimer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using namespace std::chrono_literals;

using Frame = std::shared_ptr<const CameraImage>;

Frame frameOf(const QString& path) {
    return std::make_shared<GreyscaleCameraImage>(QImage(path).convertToFormat(QImage::Format_Grayscale8));
}

std::vector<Frame> photosWithoutCode() {
    const QDir folder(test::sourceDir() + QStringLiteral("/bench/data/extra-codes/falsepositives-2"));
    std::vector<Frame> frames;
    for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        frames.push_back(frameOf(folder.filePath(name)));
    return frames;
}

std::vector<Frame> retailCodes() {
    std::vector<Frame> frames;
    for (const test::CodeSample& sample : test::codeSamples())
        if (sample.symbology == CodeSymbologies::EAN_13 || sample.symbology == CodeSymbologies::EAN_8 ||
            sample.symbology == CodeSymbologies::UPCA || sample.symbology == CodeSymbologies::UPCE)
            frames.push_back(frameOf(sample.imagePath));
    return frames;
}

double threadProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Beats every millisecond on the thread it lives on and keeps the longest gap between beats, in
// time and in the thread's processor time; the latter is the work that held the thread, which
// other processes on a busy machine do not inflate.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(beatMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longestGapMs_ = std::max(longestGapMs_, double(sinceBeat_.nsecsElapsed()) / 1e6);
            sinceBeat_.restart();
            const double processorMs = threadProcessorMs();
            longestWorkMs_ = std::max(longestWorkMs_, processorMs - processorAtBeatMs_);
            processorAtBeatMs_ = processorMs;
        });
        sinceBeat_.start();
        processorAtBeatMs_ = threadProcessorMs();
        timer_.start();
    }
    ~Heartbeat() { timer_.stop(); }

    double longestStallMs() const { return std::max(0.0, longestGapMs_ - beatMs); }
    double longestWorkMs() const { return longestWorkMs_; }

    static constexpr int beatMs = 1;

private:
    QTimer timer_;
    QElapsedTimer sinceBeat_;
    double longestGapMs_ = 0;
    double processorAtBeatMs_ = 0;
    double longestWorkMs_ = 0;
};

QCoro::Task<> readOneAfterAnother(ReadBarcodeFromCamera& reader, const std::vector<Frame>& frames,
                                  std::vector<double>& readMs, bool& done) {
    for (const Frame& frame : frames) {
        QElapsedTimer timer;
        timer.start();
        co_await reader.processCameraImage(frame);
        readMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        co_await QCoro::sleepFor(5ms);
    }
    done = true;
}

void readFrames(benchmark::State& state, const std::vector<Frame>& frames) {
    MLKitReadBarcodeFromCamera reader;
    reader.startProcessing();
    double longestStallMs = 0;
    double longestWorkMs = 0;
    std::vector<double> readMs;
    for (auto _ : state) {
        Heartbeat heartbeat;
        bool done = false;
        auto reading = readOneAfterAnother(reader, frames, readMs, done);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longestStallMs = std::max(longestStallMs, heartbeat.longestStallMs());
        longestWorkMs = std::max(longestWorkMs, heartbeat.longestWorkMs());
    }
    state.counters["frames"] = double(frames.size());
    state.counters["longest_stall_ms"] = longestStallMs;
    state.counters["longest_work_ms"] = longestWorkMs;
    state.counters["mean_read_ms"] = readMs.empty() ? 0 : std::accumulate(readMs.begin(), readMs.end(), 0.0) / double(readMs.size());
    state.counters["worst_read_ms"] = readMs.empty() ? 0 : *std::max_element(readMs.begin(), readMs.end());
}

void BM_WindowWhilePhotosWithoutCodeAreRead(benchmark::State& state) {
    readFrames(state, photosWithoutCode());
}
BENCHMARK(BM_WindowWhilePhotosWithoutCodeAreRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WindowWhileRetailCodesAreRead(benchmark::State& state) {
    readFrames(state, retailCodes());
}
BENCHMARK(BM_WindowWhileRetailCodesAreRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick: the same beat with nothing read, for as long as the reads above take. What it
// shows is the machine's own lateness in waking the window's thread.
void BM_WindowWithoutReading(benchmark::State& state) {
    double longestStallMs = 0;
    double longestWorkMs = 0;
    for (auto _ : state) {
        Heartbeat heartbeat;
        bool done = false;
        QTimer::singleShot(1000, [&done] { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longestStallMs = std::max(longestStallMs, heartbeat.longestStallMs());
        longestWorkMs = std::max(longestWorkMs, heartbeat.longestWorkMs());
    }
    state.counters["longest_stall_ms"] = longestStallMs;
    state.counters["longest_work_ms"] = longestWorkMs;
}
BENCHMARK(BM_WindowWithoutReading)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The reader's line per frame would bury the table.
    QLoggingCategory::setFilterRules(QStringLiteral("tivora.scanner.camera.debug=false"));
    return runBenchmarksInGuiApplication(argc, argv);
}
