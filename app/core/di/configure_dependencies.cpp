#include "core/di/configure_dependencies.h"

#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "resources/l10n/s.h"

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    // The messages of the locale loaded last: looked up only once the first locale is loaded.
    locator.registerFactory<S>([] { return S::current(); });
    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    // Records, export and backend senders.
    const auto shareAppService = std::make_shared<DeviceShareAppService>(std::make_shared<DesktopShareSheet>());
    locator.registerFactory<ShareAppService>([shareAppService] { return shareAppService; });
    co_return;
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
