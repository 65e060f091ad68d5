#pragma once

#include "platform/camera/camera_image.h"

#include <QVideoFrame>

// A frame of Qt Multimedia's, held as it came: reading it maps and copies its planes.
class VideoCameraImage : public CameraImage {
public:
    explicit VideoCameraImage(QVideoFrame frame) : frame_(std::move(frame)) {}

    CameraFrame toCameraFrame() const override;

private:
    QVideoFrame frame_;
};
