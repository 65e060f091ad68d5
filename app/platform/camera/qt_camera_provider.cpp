/*
 * Answers each provider call from the multimedia library's camera list, and wraps the device found
 * for a description in a QtCameraController.
 */
#include "platform/camera/qt_camera_provider.h"

#include "platform/camera/camera_devices.h"
#include "platform/camera/qt_camera_controller.h"

QCoro::Task<QList<CameraDescription>> QtCameraProvider::availableCameras() { co_return multimedia_.cameras().list(); }

std::shared_ptr<CameraController> QtCameraProvider::createController(const CameraDescription& camera,
                                                                     ResolutionPreset preset) {
    // An unknown id yields a device that reports itself not connected, so initialize fails with
    // cameraNotFound.
    return std::make_shared<QtCameraController>(multimedia_.cameras().find(camera.id), preset);
}

QCoro::Task<bool> QtCameraProvider::hasTorch() { co_return multimedia_.cameras().hasTorch(); }
