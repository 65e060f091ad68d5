#pragma once

#include "platform/camera/camera_frame.h"

// One frame as the camera gave it, cheap to hold and pass on: it is read into the app's planar
// form only when it is analysed, which most frames never are.
class CameraImage {
public:
    virtual ~CameraImage() = default;

    // An empty frame (no planes) when the image cannot be read.
    virtual CameraFrame toCameraFrame() const = 0;
};
