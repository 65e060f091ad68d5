#pragma once

#include "core/recording/recorded_calls.h"
#include "platform/haptics/haptics.h"

// A desktop has no vibration motor: the impacts are only recorded.
class DesktopHaptics : public Haptics {
public:
    void heavyImpact() override;

    const RecordedCalls& calls() const { return calls_; }

private:
    RecordedCalls calls_;
};
