/*
 * Records each heavy impact by name in the call list that calls() exposes.
 */
#include "platform/haptics/desktop_haptics.h"

void DesktopHaptics::heavyImpact() {
    calls_.record(QStringLiteral("heavyImpact"));
}
