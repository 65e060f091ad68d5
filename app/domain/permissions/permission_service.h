#pragma once

#include <QCoro/QCoroTask>

// Camera, contacts and calendar access. Each answers whether the access is allowed; none fails
// on refusal.
class PermissionService {
public:
    virtual ~PermissionService() = default;

    // Reads the camera permission without asking.
    virtual QCoro::Task<bool> hasCameraPermission() = 0;
    virtual QCoro::Task<bool> requestCameraPermission() = 0;
    virtual QCoro::Task<bool> hasContactsPermission() = 0;
    virtual QCoro::Task<bool> hasCalendarPermission() = 0;
};
