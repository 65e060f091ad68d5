#pragma once

#include "platform/device/device_info_reader.h"

// The desktop's operating system and processor, as Qt reports them.
class DesktopDeviceInfoReader : public DeviceInfoReader {
public:
    QCoro::Task<IOSInfo> read() override;
};
