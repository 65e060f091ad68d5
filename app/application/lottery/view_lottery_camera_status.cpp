/*
 * Copies the camera status with some fields replaced, and prints it as text for logs.
 */
#include "application/lottery/view_lottery_camera_status.h"

// Each field takes the change when it holds a value and otherwise keeps its current one:
// Changes{.flash = true} on a status with cameraPermission true gives flash true and
// cameraPermission still true.
ViewLotteryCameraStatus ViewLotteryCameraStatus::copyWith(const Changes& changes) const {
    return {
        .flash = changes.flash.value_or(flash),
        .isFlashAvailable = changes.isFlashAvailable.value_or(isFlashAvailable),
        .isHelpEnabled = changes.isHelpEnabled.value_or(isHelpEnabled),
        .cameraPermission = changes.cameraPermission.value_or(cameraPermission),
        .cameraPermissionAsked = changes.cameraPermissionAsked.value_or(cameraPermissionAsked),
    };
}

QString ViewLotteryCameraStatus::toString() const {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("ViewLotteryCameraStatus(flash: %1, isFlashAvailable: %2, isHelpEnabled: %3, "
                          "cameraPermission: %4, cameraPermissionAsked: %5)")
        .arg(flag(flash), flag(isFlashAvailable), flag(isHelpEnabled), flag(cameraPermission),
             flag(cameraPermissionAsked));
}
