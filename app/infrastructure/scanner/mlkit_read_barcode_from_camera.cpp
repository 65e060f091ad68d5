#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"

#include "infrastructure/scanner/camera_image_cropper.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcCameraReader, "tivora.scanner.camera")
}

void MLKitReadBarcodeFromCamera::startProcessing() {
    detector_ = std::make_unique<CodeDetector>(DetectionEffort::CameraFrame);
}

QCoro::Task<> MLKitReadBarcodeFromCamera::stopProcessing() {
    detector_.reset();
    co_return;
}

QCoro::Task<std::optional<ReadCodeResponse>> MLKitReadBarcodeFromCamera::processCameraImage(std::shared_ptr<const CameraImage> image) {
    if (!detector_)
        co_return std::nullopt;
    const CameraImageCropper band(image->toCameraFrame());
    QElapsedTimer timer;
    timer.start();
    auto hit = detector_->detect(band.luminance());
    qCDebug(lcCameraReader).noquote() << QStringLiteral("decodeTime (mlkit): %1ms").arg(timer.elapsed());
    co_return hit;
}
