/*
 * Puts the scanner's services into the service locator. The camera provider is registered lazily,
 * but the camera manager is built at once and asks for that provider, so the provider is made
 * during registration. ErrorLogService must already be registered when this runs. Each factory
 * lambda makes a new picker or reader object every time it is called.
 */
#include "infrastructure/scanner/scanner_registrations.h"

#include "core/config/service_configuration.h"
#include "core/di/service_locator.h"
#include "domain/scanner/image_picker_service.h"
#include "domain/scanner/photo_library_picker.h"
#include "domain/scanner/read_barcode_from_camera.h"
#include "domain/scanner/read_code_object_from_image.h"
#include "infrastructure/scanner/device_camera_manager_service.h"
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"
#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "infrastructure/scanner/photo_library_image_picker_service.h"
#include "platform/camera/file_camera_provider.h"
#include "platform/camera/qt_camera_provider.h"

#include <QDir>

namespace {

// Image files stand in for the camera when "camera_files" names them (files or folders).
std::shared_ptr<CameraProvider> cameraProvider() {
    // An empty or unset "camera_files" value selects the real Qt camera.
    const QString files = ServiceConfiguration::instance().value(QStringLiteral("camera_files"));
    // Entries are split on the platform's path-list separator, ';' on Windows and ':' elsewhere,
    // and empty entries are dropped. For example, "a.jpg::shots" gives two entries.
    if (!files.isEmpty())
        return std::make_shared<FileCameraProvider>(files.split(QDir::listSeparator(), Qt::SkipEmptyParts));
    return std::make_shared<QtCameraProvider>();
}

}  // namespace

void registerScanner(ServiceLocator& locator) {
    // The provider is created on first request, not at registration.
    locator.registerLazySingleton<CameraProvider>(cameraProvider);
    // The manager takes the same provider instance that the locator hands out, so both share one
    // camera layer.
    locator.registerSingleton<CameraManagerService>(std::make_shared<DeviceCameraManagerService>(
        locator.get<ErrorLogService>(), locator.get<CameraProvider>()));

    locator.registerFactory<PhotoLibraryPicker>([] { return std::make_shared<FileDialogPhotoLibraryPicker>(); });
    locator.registerFactory<ImagePickerService>([] { return std::make_shared<PhotoLibraryImagePickerService>(); });
    locator.registerFactory<ReadBarcodeFromCamera>([] { return std::make_shared<MLKitReadBarcodeFromCamera>(); });
    locator.registerFactory<ReadCodeObjectFromImage>([] { return std::make_shared<MLKitReadCodeObjectFromImage>(); });
}
