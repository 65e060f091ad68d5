#pragma once

#include "platform/camera/camera_image.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace test {

// A white greyscale picture of the given size with a QR code of `text` (UTF-8) drawn black
// around `centre`, 4 pixels per module.
QImage pictureWithQrCode(const QString& text, QSize size, QPoint centre);

// The picture as a greyscale camera frame.
std::shared_ptr<const CameraImage> cameraImageOf(const QImage& picture);

// Saves the picture as a PNG file in `folder` and answers its path.
QString savePicture(const QImage& picture, const QString& folder, const QString& name);

}  // namespace test
