/*
 * Records each haptic request instead of producing a physical effect: each call appends its kind
 * to impacts_ in call order and logs it at debug level under the haptics category.
 */
#include "platform/haptics/desktop_haptic_feedback.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcHaptics, "tivora.haptics")
}  // namespace

void DesktopHapticFeedback::mediumImpact() {
    impacts_.append(QStringLiteral("medium"));
    qCDebug(lcHaptics) << "medium impact";
}

void DesktopHapticFeedback::heavyImpact() {
    impacts_.append(QStringLiteral("heavy"));
    qCDebug(lcHaptics) << "heavy impact";
}

void DesktopHapticFeedback::selectionClick() {
    impacts_.append(QStringLiteral("selection"));
    qCDebug(lcHaptics) << "selection click";
}
