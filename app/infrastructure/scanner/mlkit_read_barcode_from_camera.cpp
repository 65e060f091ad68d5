#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"

#include "core/async/completer.h"
#include "core/async/run_in_background.h"
#include "infrastructure/scanner/camera_image_cropper.h"
#include "infrastructure/scanner/code_detector.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <exception>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcCameraReader, "tivora.scanner.camera")

// A frame waiting for the one being read. Its turn is settled when that read ends, or when the
// frame is dropped for a newer one or by a stop.
struct WaitingFrame {
    std::shared_ptr<Completer> turn = std::make_shared<Completer>();
    bool dropped = false;
};

struct BandRead {
    std::optional<ReadCodeResponse> hit;
    qint64 elapsedMs = 0;
};

// Runs on the worker: reading the frame's planes and copying its band cost time too.
BandRead readBand(const CodeDetector& detector, const CameraImage& image) {
    const CameraImageCropper band(image.toCameraFrame());
    QElapsedTimer timer;
    timer.start();
    auto hit = detector.detect(band.luminance());
    return {std::move(hit), timer.elapsed()};
}

}  // namespace

// Touched on the caller's thread only: the worker gets a hold of its own on the detector and the
// frame, so neither is gone before it has finished with them.
struct MLKitReadBarcodeFromCamera::Frames {
    std::shared_ptr<const CodeDetector> detector;
    // A read begun before the last stop gives no hit.
    quint64 stops = 0;
    // Set from the start of a read until its end, and kept set while the turn passes to the
    // waiting frame, so that no other read starts in between.
    bool reading = false;
    std::shared_ptr<WaitingFrame> waiting;
    // Settled when the read under way ends; a stop waits for it.
    std::shared_ptr<Completer> readEnded;

    void dropWaiting() {
        if (const auto frame = std::exchange(waiting, nullptr)) {
            frame->dropped = true;
            frame->turn->complete();
        }
    }

    void stop() {
        detector.reset();
        ++stops;
        dropWaiting();
    }

    void endRead() {
        if (const auto ended = std::exchange(readEnded, nullptr))
            ended->complete();
        const auto next = std::exchange(waiting, nullptr);
        reading = next != nullptr;
        if (next)
            next->turn->complete();
    }
};

MLKitReadBarcodeFromCamera::MLKitReadBarcodeFromCamera() : frames_(std::make_shared<Frames>()) {}

MLKitReadBarcodeFromCamera::~MLKitReadBarcodeFromCamera() {
    frames_->stop();
}

void MLKitReadBarcodeFromCamera::startProcessing() {
    frames_->detector = std::make_shared<const CodeDetector>(DetectionEffort::CameraFrame);
}

QCoro::Task<> MLKitReadBarcodeFromCamera::stopProcessing() {
    const auto frames = frames_;
    frames->stop();
    if (!frames->reading)
        co_return;
    if (!frames->readEnded)
        frames->readEnded = std::make_shared<Completer>();
    co_await Completer::future(frames->readEnded);
}

QCoro::Task<std::optional<ReadCodeResponse>> MLKitReadBarcodeFromCamera::processCameraImage(std::shared_ptr<const CameraImage> image) {
    const auto frames = frames_;
    if (!frames->detector)
        co_return std::nullopt;
    const quint64 stops = frames->stops;
    if (frames->reading) {
        frames->dropWaiting();
        const auto waiting = std::make_shared<WaitingFrame>();
        frames->waiting = waiting;
        co_await Completer::future(waiting->turn);
        if (waiting->dropped)
            co_return std::nullopt;
        if (frames->stops != stops) {
            frames->endRead();
            co_return std::nullopt;
        }
    }
    frames->reading = true;
    const auto detector = frames->detector;
    BandRead read;
    std::exception_ptr failure;
    try {
        auto reading = runInBackground([detector, image = std::move(image)] { return readBand(*detector, *image); });
        read = co_await std::move(reading);
    } catch (...) {
        failure = std::current_exception();
    }
    frames->endRead();
    if (failure)
        std::rethrow_exception(failure);
    qCDebug(lcCameraReader).noquote() << QStringLiteral("decodeTime (mlkit): %1ms").arg(read.elapsedMs);
    if (frames->stops != stops)
        co_return std::nullopt;
    co_return read.hit;
}
