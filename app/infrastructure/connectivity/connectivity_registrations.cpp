/*
 * Registers the device connectivity checker as a lazy singleton.
 */
#include "infrastructure/connectivity/connectivity_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/connectivity/device_connectivity_checker_service.h"

void registerConnectivity(ServiceLocator& locator) {
    // Built with the default options, which are read from the app's service configuration.
    locator.registerLazySingleton<ConnectivityCheckerService>(
        [] { return std::make_shared<DeviceConnectivityCheckerService>(); });
}
