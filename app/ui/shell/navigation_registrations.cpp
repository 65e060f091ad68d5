/*
 * Registers a single NoEmptyRouteObserver, built at registration time, as a locator singleton.
 */
#include "ui/shell/navigation_registrations.h"

#include "core/di/service_locator.h"
#include "ui/shell/no_empty_route_observer.h"

void registerNavigation(ServiceLocator& locator) {
    locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());
}
