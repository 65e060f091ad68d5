#pragma once

#include "platform/haptics/haptic_feedback.h"

#include <QStringList>

// A desktop has no vibration motor: each impact is only recorded, by strength ("selection" for a
// selection click), for the log.
class DesktopHapticFeedback : public HapticFeedback {
public:
    void mediumImpact() override;
    void heavyImpact() override;
    void selectionClick() override;

    const QStringList& impacts() const { return impacts_; }

private:
    QStringList impacts_;
};
