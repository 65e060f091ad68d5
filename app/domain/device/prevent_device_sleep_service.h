#pragma once

// Keeps the screen on while the scanner runs.
class PreventDeviceSleepService {
public:
    virtual ~PreventDeviceSleepService() = default;

    virtual void preventSleep() = 0;
    virtual void allowSleep() = 0;
};
