/*
 * Awaits the platform package read before returning the service, so a failed read fails create.
 */
#include "infrastructure/device/application_information_service.h"

#include "platform/device/package_info.h"

QCoro::Task<std::shared_ptr<ApplicationInformationService>> ApplicationInformationService::create() {
    co_await PackageInfo::fromPlatform();
    co_return std::make_shared<ApplicationInformationService>();
}
