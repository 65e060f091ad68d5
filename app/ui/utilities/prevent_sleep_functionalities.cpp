/*
 * Passes the request to the PreventDeviceSleepService from the service locator.
 */
#include "ui/utilities/prevent_sleep_functionalities.h"

#include "core/di/service_locator.h"
#include "domain/device/prevent_device_sleep_service.h"

void PreventSleepFunctionalities::preventSleep() {
    ServiceLocator::instance().get<PreventDeviceSleepService>()->preventSleep();
}
