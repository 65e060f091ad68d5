#pragma once

#include "platform/camera/camera_lens_direction.h"

#include <QByteArray>
#include <QString>

// One camera of the device, as listed by the camera provider.
struct CameraDescription {
    QByteArray id;
    QString name;
    CameraLensDirection lensDirection = CameraLensDirection::external;
};
