#pragma once

#include "platform/camera/camera_image.h"

#include <QImage>

// A picture standing in for a camera frame, as its luminance alone (the image-file camera's
// frames).
class GreyscaleCameraImage : public CameraImage {
public:
    explicit GreyscaleCameraImage(QImage picture) : picture_(std::move(picture)) {}

    CameraFrame toCameraFrame() const override;

private:
    QImage picture_;
};
