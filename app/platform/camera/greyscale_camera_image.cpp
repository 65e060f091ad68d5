/*
 * Turns the held picture into a single-plane greyscale frame.
 */
#include "platform/camera/greyscale_camera_image.h"

CameraFrame GreyscaleCameraImage::toCameraFrame() const {
    // Set before the null check, so even an empty picture counts as read.
    read_ = true;
    if (picture_.isNull())
        return {};
    const QImage grey = picture_.convertToFormat(QImage::Format_Grayscale8);
    return {grey.width(), grey.height(),
            {{QByteArray(reinterpret_cast<const char*>(grey.constBits()), grey.sizeInBytes()), int(grey.bytesPerLine())}}};
}
