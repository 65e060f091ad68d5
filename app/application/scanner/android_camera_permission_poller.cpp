/*
 * Stops any running poll and starts none, so onTick is never called.
 */
#include "application/scanner/android_camera_permission_poller.h"

void AndroidCameraPermissionPoller::start(std::function<void()> onTick) {
    stop();
    Q_UNUSED(onTick);
}
