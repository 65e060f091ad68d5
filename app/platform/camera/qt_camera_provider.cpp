#include "platform/camera/qt_camera_provider.h"

#include "platform/camera/qt_camera_controller.h"

#include <QCamera>
#include <QMediaDevices>

namespace {

CameraLensDirection lensDirection(QCameraDevice::Position position) {
    switch (position) {
    case QCameraDevice::BackFace:
        return CameraLensDirection::back;
    case QCameraDevice::FrontFace:
        return CameraLensDirection::front;
    case QCameraDevice::UnspecifiedPosition:
        break;
    }
    return CameraLensDirection::external;
}

}  // namespace

QCoro::Task<QList<CameraDescription>> QtCameraProvider::availableCameras() {
    QList<CameraDescription> cameras;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        cameras.append({device.id(), device.description(), lensDirection(device.position())});
    co_return cameras;
}

std::shared_ptr<CameraController> QtCameraProvider::createController(const CameraDescription& camera,
                                                                     ResolutionPreset preset) {
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.id() == camera.id)
            return std::make_shared<QtCameraController>(device, preset);
    }
    return std::make_shared<QtCameraController>(QCameraDevice(), preset);
}

QCoro::Task<bool> QtCameraProvider::hasTorch() {
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        co_return false;
    QCameraDevice chosen = devices.first();
    for (const QCameraDevice& device : devices) {
        if (device.position() == QCameraDevice::BackFace) {
            chosen = device;
            break;
        }
    }
    QCamera camera(chosen);
    co_return camera.isTorchModeSupported(QCamera::TorchOn);
}
