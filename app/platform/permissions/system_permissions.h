#pragma once

#include "platform/permissions/permission_status.h"
#include "platform/permissions/system_permission.h"

#include <QCoro/QCoroTask>
#include <QList>

// The system's permissions as the desktop has them: it asks the user nothing and grants each
// permission unless the configuration says otherwise ("permission_<name>" = a status name,
// such as "permission_camera" = "permanentlyDenied"). Every request is recorded.
class SystemPermissions {
public:
    static SystemPermissions& instance();

    SystemPermissions() = default;
    virtual ~SystemPermissions() = default;

    // The current state, without asking.
    virtual QCoro::Task<PermissionStatus> status(SystemPermission permission);
    // Asks for the permission and answers the resulting state.
    virtual QCoro::Task<PermissionStatus> request(SystemPermission permission);
    // Opens the app's page of the system settings; false, with the reason logged, where the
    // desktop has none.
    bool openAppSettings();

    const QList<SystemPermission>& requests() const { return requests_; }

private:
    static PermissionStatus configured(SystemPermission permission);

    QList<SystemPermission> requests_;
};
