#pragma once

#include "domain/permissions/permission_service.h"
#include "domain/scanner/camera_manager_service.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>

// What a camera screen reads when it starts: whether the camera has a torch, and its permission,
// asked the first time and read again while refused. True when the permission was asked or read.
template <class Status>
QCoro::Task<bool> readCameraAccess(Status* status, std::shared_ptr<CameraManagerService> camera,
                                   std::shared_ptr<PermissionService> permissions,
                                   std::function<void(std::exception_ptr)> logError) {
    try {
        const bool torch = co_await camera->isTorchAvailable();
        *status = status->copyWith({.isFlashAvailable = torch});
    } catch (...) {
        logError(std::current_exception());
    }
    if (!status->cameraPermissionAsked) {
        *status = status->copyWith({.cameraPermissionAsked = true});
        const bool granted = co_await permissions->requestCameraPermission();
        *status = status->copyWith({.cameraPermission = granted});
        co_return true;
    }
    if (!status->cameraPermission) {
        const bool granted = co_await permissions->hasCameraPermission();
        *status = status->copyWith({.cameraPermission = granted});
        co_return true;
    }
    co_return false;
}
