/*
 * Registers a factory so that a PermissionService is obtained as a DevicePermissionService over
 * the process-wide system permissions object.
 */
#include "infrastructure/permissions/permissions_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/permissions/device_permission_service.h"

void registerPermissions(ServiceLocator& locator) {
    locator.registerFactory<PermissionService>(
        [] { return std::make_shared<DevicePermissionService>(SystemPermissions::instance()); });
}
