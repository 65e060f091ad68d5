/*
 * Registers the scanner tab's two state holders as factories, and a desktop haptic feedback as a
 * lazy singleton only when no haptics are registered yet.
 */
#include "application/scanner/camera_screen_registrations.h"

#include "application/scanner/batch_scan_screen_bloc.h"
#include "application/scanner/camera_screen_bloc.h"
#include "core/di/service_locator.h"
#include "platform/haptics/desktop_haptic_feedback.h"

void registerCameraScreen(ServiceLocator& locator) {
    // The check keeps any haptics registered before this call; the desktop one only fills the gap.
    if (!locator.isRegistered<HapticFeedback>())
        locator.registerLazySingleton<HapticFeedback>([] { return std::make_shared<DesktopHapticFeedback>(); });
    locator.registerFactory<CameraScreenBloc>([] { return std::make_shared<CameraScreenBloc>(); });
    locator.registerFactory<BatchScanScreenBloc>([] { return std::make_shared<BatchScanScreenBloc>(); });
}
