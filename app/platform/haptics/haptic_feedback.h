#pragma once

// The device's impact and selection feedback.
class HapticFeedback {
public:
    virtual ~HapticFeedback() = default;

    virtual void mediumImpact() = 0;
    virtual void heavyImpact() = 0;
    virtual void selectionClick() = 0;
};
