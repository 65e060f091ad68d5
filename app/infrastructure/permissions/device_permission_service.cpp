#include "infrastructure/permissions/device_permission_service.h"

#include "core/di/service_locator.h"
#include "infrastructure/device/platform_information_service.h"

namespace {

bool isAllowed(PermissionStatus status) {
    return status == PermissionStatus::granted || status == PermissionStatus::limited;
}

}  // namespace

QCoro::Task<bool> DevicePermissionService::requestAllowed(SystemPermission permission) {
    co_return isAllowed(co_await permissions_.request(permission));
}

QCoro::Task<bool> DevicePermissionService::hasCameraPermission() {
    co_return isAllowed(co_await permissions_.status(SystemPermission::camera));
}

QCoro::Task<bool> DevicePermissionService::requestCameraPermission() {
    return requestAllowed(SystemPermission::camera);
}

QCoro::Task<bool> DevicePermissionService::hasContactsPermission() {
    // Only a refusal the user can no longer undo here stops the contact from being offered.
    co_return co_await permissions_.request(SystemPermission::contacts) != PermissionStatus::permanentlyDenied;
}

QCoro::Task<bool> DevicePermissionService::hasCalendarPermission() {
    // Waits for the device information instead of failing when it is still being read.
    const auto platform = co_await ServiceLocator::instance().getAsync<PlatformInformationService>();
    const int majorVersion = platform->iosInfo() ? platform->iosInfo()->majorVersion() : 0;
    const bool canAddEvents = co_await requestAllowed(SystemPermission::calendarWriteOnly);
    if (majorVersion <= 16 || !canAddEvents)
        co_return canAddEvents;
    co_return co_await requestAllowed(SystemPermission::calendarFullAccess);
}
