#pragma once

#include "domain/device/prevent_device_sleep_service.h"
#include "platform/power/keep_awake.h"

// Keeps the screen on through the desktop's keep-awake layer.
class KeepAwakePreventDeviceSleepService : public PreventDeviceSleepService {
public:
    explicit KeepAwakePreventDeviceSleepService(KeepAwake& keepAwake) : keepAwake_(keepAwake) {}

    void preventSleep() override { keepAwake_.enable(); }
    void allowSleep() override { keepAwake_.disable(); }

private:
    KeepAwake& keepAwake_;
};
