#pragma once

#include "domain/scanner/read_code_response.h"
#include "platform/camera/camera_image.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Reads the first code inside the scan band of a camera frame.
class ReadBarcodeFromCamera {
public:
    virtual ~ReadBarcodeFromCamera() = default;

    virtual void startProcessing() = 0;
    virtual QCoro::Task<> stopProcessing() = 0;
    // Nothing when no code was found or the reader is not started.
    virtual QCoro::Task<std::optional<ReadCodeResponse>> processCameraImage(std::shared_ptr<const CameraImage> image) = 0;
};
