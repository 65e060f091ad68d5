/*
 * Registers the shell's services. The tab state is one lazily built shared instance, and the
 * others are factories run on each request.
 */
#include "application/shell/shell_registrations.h"

#include "application/shell/core_startup_service.h"
#include "application/shell/main_screen_cubit.h"
#include "application/shell/startup_router_service.h"
#include "application/shell/startup_service.h"
#include "core/di/service_locator.h"
#include "core/di/unowned.h"

void registerShell(ServiceLocator& locator) {
    locator.registerLazySingleton<MainScreenCubit>([] { return std::make_shared<MainScreenCubit>(); });
    // Each request hands out the process-wide instance through unowned.
    locator.registerFactory<CoreStartupService>([] { return unowned(CoreStartupService::instance()); });
    // The lambda captures the locator by reference, so the locator must outlive these
    // registrations. All eight collaborators are fetched again each time a StartupService is
    // built.
    locator.registerFactory<StartupService>([&locator] {
        return std::make_shared<StartupService>(StartupService::Collaborators{
            locator.get<SessionStorageService>(), locator.get<AnalyticsService>(), locator.get<AdTriggerService>(),
            locator.get<OptInSessionService>(), *locator.get<CoreStartupService>(),
            *locator.get<CoreAmplitudeAnalytics>(), *locator.get<CoreFirebaseInstallations>(),
            locator.get<AdLoadService>()});
    });
    locator.registerFactory<StartupRouterService>([&locator] {
        return std::make_shared<StartupRouterService>(locator.get<SessionStorageService>(), locator.get<DmaService>(),
                                                      locator.get<AppConfigService>());
    });
}
