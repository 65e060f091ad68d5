#pragma once

#include "platform/camera/camera_frame.h"
#include "infrastructure/scanner/luminance_image.h"

#include <QByteArray>

// The scan band of a frame: its full width and the middle half of its rows, as the camera
// delivers them (no rotation). Edges are rounded down to even pixels so that the half-size
// chroma planes line up. The band's planes are packed one after another into a fresh buffer.
class CameraImageCropper {
public:
    explicit CameraImageCropper(const CameraFrame& frame);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Luminance band, then the two chroma bands; zeros where the frame has no such plane.
    const QByteArray& bytes() const { return bytes_; }
    // The luminance band; rows are packed, so a row is `width()` bytes long.
    LuminanceImage luminance() const { return {reinterpret_cast<const uchar*>(bytes_.constData()), width_, height_, width_}; }

private:
    int left_;
    int top_;
    int width_;
    int height_;
    QByteArray bytes_;
};
