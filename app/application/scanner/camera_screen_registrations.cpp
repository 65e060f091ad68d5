#include "application/scanner/camera_screen_registrations.h"

#include "application/scanner/batch_scan_screen_bloc.h"
#include "application/scanner/camera_screen_bloc.h"
#include "core/di/service_locator.h"
#include "platform/haptics/desktop_haptics.h"

void registerCameraScreen(ServiceLocator& locator) {
    locator.registerLazySingleton<Haptics>([] { return std::make_shared<DesktopHaptics>(); });
    locator.registerFactory<CameraScreenBloc>([] { return std::make_shared<CameraScreenBloc>(); });
    locator.registerFactory<BatchScanScreenBloc>([] { return std::make_shared<BatchScanScreenBloc>(); });
}
