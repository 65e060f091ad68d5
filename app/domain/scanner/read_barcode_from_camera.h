#pragma once

#include "domain/scanner/read_code_response.h"

#include <QCoro/QCoroTask>
#include <QVideoFrame>

#include <optional>

// Reads the first code inside the scan band of a camera frame.
class ReadBarcodeFromCamera {
public:
    virtual ~ReadBarcodeFromCamera() = default;

    virtual void startProcessing() = 0;
    virtual QCoro::Task<> stopProcessing() = 0;
    // Nothing when no code was found or the reader is not started.
    virtual QCoro::Task<std::optional<ReadCodeResponse>> processCameraImage(QVideoFrame frame) = 0;
};
