#include "infrastructure/sharing/sharing_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/sharing/desktop_share_sheet.h"

void registerSharing(ServiceLocator& locator) {
    const auto shareAppService = std::make_shared<DeviceShareAppService>(std::make_shared<DesktopShareSheet>());
    locator.registerFactory<ShareAppService>([shareAppService] { return shareAppService; });
}
