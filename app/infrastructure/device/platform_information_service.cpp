/*
 * Reads the device information once, logging and swallowing any failure so that the service is
 * still created, with an empty value.
 */
#include "infrastructure/device/platform_information_service.h"

#include "core/errors/error_description.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcDevice, "tivora.device")

}  // namespace

QCoro::Task<std::shared_ptr<PlatformInformationService>> PlatformInformationService::create(
    std::shared_ptr<DeviceInfoReader> reader) {
    std::optional<IOSInfo> info;
    try {
        info = co_await reader->read();
    } catch (...) {
        qCWarning(lcDevice) << "the device information could not be read:" << describeError(std::current_exception());
    }
    // Plain new, because the constructor is private and std::make_shared could not call it.
    co_return std::shared_ptr<PlatformInformationService>(new PlatformInformationService(std::move(info)));
}
