#pragma once

#include "domain/device/ios_info.h"
#include "platform/device/device_info_reader.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The device's operating system information, read once.
class PlatformInformationService {
public:
    // Reads the device information; a failure gives a service without it. Never fails.
    static QCoro::Task<std::shared_ptr<PlatformInformationService>> create(std::shared_ptr<DeviceInfoReader> reader);

    bool isDeviceInfoRead() const { return iosInfo_.has_value(); }
    const std::optional<IOSInfo>& iosInfo() const { return iosInfo_; }

private:
    explicit PlatformInformationService(std::optional<IOSInfo> iosInfo) : iosInfo_(std::move(iosInfo)) {}

    std::optional<IOSInfo> iosInfo_;
};
