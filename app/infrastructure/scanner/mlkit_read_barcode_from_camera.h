#pragma once

#include "domain/scanner/read_barcode_from_camera.h"
#include "infrastructure/scanner/code_detector.h"

#include <memory>

// Reads the scan band of camera frames with the app's code detector.
class MLKitReadBarcodeFromCamera : public ReadBarcodeFromCamera {
public:
    void startProcessing() override;
    QCoro::Task<> stopProcessing() override;
    QCoro::Task<std::optional<ReadCodeResponse>> processCameraImage(std::shared_ptr<const CameraImage> image) override;

private:
    std::unique_ptr<CodeDetector> detector_;
};
