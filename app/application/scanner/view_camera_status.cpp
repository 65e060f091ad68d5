/*
 * Derives changed copies of the camera status and formats it for logs.
 */
#include "application/scanner/view_camera_status.h"

// Each field takes the change when one is present and keeps its current value otherwise. For
// example, Changes{.flash = true} applied to a status with batchItemCount 3 turns flash on and
// leaves the count at 3.
ViewCameraStatus ViewCameraStatus::copyWith(const Changes& changes) const {
    return {
        .flash = changes.flash.value_or(flash),
        .isFlashAvailable = changes.isFlashAvailable.value_or(isFlashAvailable),
        .batchMode = changes.batchMode.value_or(batchMode),
        .cameraPermission = changes.cameraPermission.value_or(cameraPermission),
        .cameraPermissionAsked = changes.cameraPermissionAsked.value_or(cameraPermissionAsked),
        .batchItemCount = changes.batchItemCount.value_or(batchItemCount),
    };
}

QString ViewCameraStatus::toString() const {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The five flags fill %1 to %5 in one arg call. The second arg call puts the count into the
    // lowest remaining marker, %6.
    return QStringLiteral("ViewCameraStatus(flash: %1, isFlashAvailable: %2, batchMode: %3, cameraPermission: %4, "
                          "cameraPermissionAsked: %5, batchItemCount: %6)")
        .arg(flag(flash), flag(isFlashAvailable), flag(batchMode), flag(cameraPermission),
             flag(cameraPermissionAsked))
        .arg(batchItemCount);
}
