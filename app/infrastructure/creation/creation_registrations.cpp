/*
 * Registers a factory lambda that makes a new DeviceCreateCodeObjectImageService for the
 * image-creation service.
 */
#include "infrastructure/creation/creation_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"

void registerCreation(ServiceLocator& locator) {
    locator.registerFactory<CreateCodeObjectImageService>(
        [] { return std::make_shared<DeviceCreateCodeObjectImageService>(); });
}
