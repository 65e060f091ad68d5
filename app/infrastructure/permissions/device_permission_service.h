#pragma once

#include "domain/permissions/permission_service.h"
#include "platform/permissions/system_permissions.h"

// The permissions as the system grants them; granted and limited access count as allowed.
class DevicePermissionService : public PermissionService {
public:
    explicit DevicePermissionService(SystemPermissions& permissions) : permissions_(permissions) {}

    QCoro::Task<bool> hasCameraPermission() override;
    QCoro::Task<bool> requestCameraPermission() override;
    QCoro::Task<bool> hasContactsPermission() override;
    // Asks for adding events; from system version 17 on, full access is asked for next.
    QCoro::Task<bool> hasCalendarPermission() override;

private:
    QCoro::Task<bool> requestAllowed(SystemPermission permission);

    SystemPermissions& permissions_;
};
