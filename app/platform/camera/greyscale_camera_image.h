#pragma once

#include "platform/camera/camera_image.h"

#include <QImage>

#include <atomic>

// A picture standing in for a camera frame, as its luminance alone (the image-file camera's
// frames).
class GreyscaleCameraImage : public CameraImage {
public:
    explicit GreyscaleCameraImage(QImage picture) : picture_(std::move(picture)) {}

    CameraFrame toCameraFrame() const override;
    // Its pixels were taken for analysis (on whichever thread reads them).
    bool wasRead() const { return read_; }

private:
    QImage picture_;
    mutable std::atomic<bool> read_ = false;
};
