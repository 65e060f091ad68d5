/*
 * Builds one share sheet and one service at registration time. LocalStorageService must already be
 * registered.
 */
#include "infrastructure/sharing/sharing_registrations.h"

#include "core/di/service_locator.h"
#include "domain/preferences/local_storage_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/sharing/desktop_share_sheet.h"

void registerSharing(ServiceLocator& locator) {
    const auto sheet = std::make_shared<DesktopShareSheet>(locator.get<LocalStorageService>());
    const auto shareAppService = std::make_shared<DeviceShareAppService>(sheet);
    // The factory hands back the same captured instance on every call.
    locator.registerFactory<ShareAppService>([shareAppService] { return shareAppService; });
}
