// libTivoraMultimedia.so: the app's use of Qt Multimedia, opened by the app on the first use of a
// camera or of the scan sound so that Qt Multimedia and its audio libraries load only then. Here:
// the cameras of this machine.
#include "platform/camera/camera_devices.h"

#include "qt_camera_device.h"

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

class QtCameraDevices : public CameraDevices {
public:
    QList<CameraDescription> list() const override {
        QList<CameraDescription> cameras;
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            cameras.append({device.id(), device.description(), lensDirection(device.position())});
        return cameras;
    }

    std::unique_ptr<CameraDevice> find(const QByteArray& id) const override {
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
            if (device.id() == id)
                return std::make_unique<QtCameraDevice>(device);
        }
        return std::make_unique<QtCameraDevice>(QCameraDevice());
    }

    bool hasTorch() const override {
        const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
        if (devices.isEmpty())
            return false;
        QCameraDevice chosen = devices.first();
        for (const QCameraDevice& device : devices) {
            if (device.position() == QCameraDevice::BackFace) {
                chosen = device;
                break;
            }
        }
        QCamera camera(chosen);
        return camera.isTorchModeSupported(QCamera::TorchOn);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT CameraDevices* tivora_camera_devices() {
    static QtCameraDevices devices;
    return &devices;
}
