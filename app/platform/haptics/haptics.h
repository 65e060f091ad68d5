#pragma once

// The device's vibration feedback.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void heavyImpact() = 0;
};
