#pragma once

#include "domain/device/ios_info.h"

#include <QCoro/QCoroTask>

// Reads the device's operating system and hardware information.
class DeviceInfoReader {
public:
    virtual ~DeviceInfoReader() = default;
    virtual QCoro::Task<IOSInfo> read() = 0;
};
