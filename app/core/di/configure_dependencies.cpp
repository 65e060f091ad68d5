#include "core/di/configure_dependencies.h"

#include "core/config/service_configuration.h"
#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/scanner/image_picker_service.h"
#include "domain/scanner/photo_library_picker.h"
#include "domain/scanner/read_barcode_from_camera.h"
#include "domain/scanner/read_code_object_from_image.h"
#include "infrastructure/parsing/zxing_email_code_parser.h"
#include "infrastructure/parsing/zxing_location_code_parser.h"
#include "infrastructure/parsing/zxing_phone_code_parser.h"
#include "infrastructure/parsing/zxing_sms_code_parser.h"
#include "infrastructure/parsing/zxing_url_code_parser.h"
#include "infrastructure/parsing/zxing_wifi_code_parser.h"
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"
#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "infrastructure/scanner/photo_library_image_picker_service.h"
#include "platform/camera/file_camera_provider.h"
#include "platform/camera/qt_camera_provider.h"
#include "resources/l10n/s.h"

#include <QDir>

namespace {

// Image files stand in for the camera when "camera_files" names them (files or folders).
std::shared_ptr<CameraProvider> cameraProvider() {
    const QString files = ServiceConfiguration::instance().value(QStringLiteral("camera_files"));
    if (!files.isEmpty())
        return std::make_shared<FileCameraProvider>(files.split(QDir::listSeparator(), Qt::SkipEmptyParts));
    return std::make_shared<QtCameraProvider>();
}

}  // namespace

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    // Content parsers: a new one at every lookup.
    locator.registerFactory<WifiCodeParser>([] { return std::make_shared<ZxingWifiCodeParser>(); });
    locator.registerFactory<SmsCodeParser>([] { return std::make_shared<ZxingSmsCodeParser>(); });
    locator.registerFactory<UrlCodeParser>([] { return std::make_shared<ZxingUrlCodeParser>(); });
    locator.registerFactory<LocationCodeParser>([] { return std::make_shared<ZxingLocationCodeParser>(); });
    locator.registerFactory<PhoneCodeParser>([] { return std::make_shared<ZxingPhoneCodeParser>(); });
    locator.registerFactory<EmailCodeParser>([] { return std::make_shared<ZxingEmailCodeParser>(); });

    // The messages of the locale loaded last: looked up only once the first locale is loaded.
    locator.registerFactory<S>([] { return S::current(); });
    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });

    locator.registerSingleton(std::make_shared<CodeObjectMessageFactory>());

    // Platform layers of the camera and the photo library.
    locator.registerLazySingleton<CameraProvider>(cameraProvider);
    locator.registerFactory<PhotoLibraryPicker>([] { return std::make_shared<FileDialogPhotoLibraryPicker>(); });

    // Records, export and backend senders.
    locator.registerFactory<ImagePickerService>([] { return std::make_shared<PhotoLibraryImagePickerService>(); });
    locator.registerFactory<ReadBarcodeFromCamera>([] { return std::make_shared<MLKitReadBarcodeFromCamera>(); });
    locator.registerFactory<ReadCodeObjectFromImage>([] { return std::make_shared<MLKitReadCodeObjectFromImage>(); });
    co_return;
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
