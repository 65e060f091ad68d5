/*
 * Registers the device services in order. The application information is created and awaited
 * first. Then the device reader, the platform information and sleep control are registered without
 * waiting.
 */
#include "infrastructure/device/device_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/device/application_information_service.h"
#include "infrastructure/device/keep_awake_prevent_device_sleep_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "platform/device/desktop_device_info_reader.h"

QCoro::Task<> registerDevice(ServiceLocator& locator) {
    locator.registerSingletonAsync<ApplicationInformationService>(&ApplicationInformationService::create);
    co_await locator.ready<ApplicationInformationService>();

    // Created now and not awaited: its users wait for it through the asynchronous lookup.
    locator.registerFactory<DeviceInfoReader>([] { return std::make_shared<DesktopDeviceInfoReader>(); });
    locator.registerSingletonAsync<PlatformInformationService>(
        [&locator] { return PlatformInformationService::create(locator.get<DeviceInfoReader>()); });
    locator.registerFactory<PreventDeviceSleepService>(
        [] { return std::make_shared<KeepAwakePreventDeviceSleepService>(KeepAwake::instance()); });
}
