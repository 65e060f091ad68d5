#include "core/di/configure_dependencies.h"

#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "domain/creation/create_code_object_image_service.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/parsing/zxing_email_code_parser.h"
#include "infrastructure/parsing/zxing_location_code_parser.h"
#include "infrastructure/parsing/zxing_phone_code_parser.h"
#include "infrastructure/parsing/zxing_sms_code_parser.h"
#include "infrastructure/parsing/zxing_url_code_parser.h"
#include "infrastructure/parsing/zxing_wifi_code_parser.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "resources/l10n/s.h"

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

    // Records, export and backend senders: a new one at every lookup.
    locator.registerFactory<InMemoryBarcodeProductRepository>(
        [&locator] { return std::make_shared<InMemoryBarcodeProductRepository>(locator.get<PlatformIOProvider>()); });
    locator.registerFactory<CreateCodeObjectImageService>(
        [] { return std::make_shared<DeviceCreateCodeObjectImageService>(); });

    locator.registerSingleton(std::make_shared<CodeObjectMessageFactory>());
    locator.registerSingleton(std::make_shared<CodeObjectFromBoxFactory>());
    locator.registerSingleton(std::make_shared<ProductFromBoxFactory>());
    locator.registerLazySingleton<PlatformIOProvider>([] { return std::make_shared<PlatformIOProvider>(); });
    locator.registerLazySingleton<BoxProvider>([] { return std::make_shared<BoxProvider>(); });
    locator.registerLazySingleton<BoxBarcodeProductRepository>([&locator] {
        return std::make_shared<BoxBarcodeProductRepository>(
            locator.get<BoxProvider>(), locator.get<ProductFromBoxFactory>(), locator.get<PlatformIOProvider>());
    });
    locator.registerLazySingleton<ScanRecordRepository>(
        [&locator] {
            return std::make_shared<InMemoryScanRecordRepository>(locator.get<PlatformIOProvider>(),
                                                                  locator.get<CreateCodeObjectImageService>(),
                                                                  locator.get<InMemoryBarcodeProductRepository>());
        },
        QStringLiteral("inMemoryScanRecordRepository"));
    locator.registerLazySingleton<CreateRecordRepository>([&locator] {
        return std::make_shared<BoxCreateRecordRepository>(
            locator.get<BoxProvider>(), locator.get<CodeObjectFromBoxFactory>(), locator.get<PlatformIOProvider>(),
            locator.get<CreateCodeObjectImageService>());
    });
    locator.registerLazySingleton<ScanRecordRepository>([&locator] {
        return std::make_shared<BoxScanRecordRepository>(
            locator.get<BoxProvider>(), locator.get<CodeObjectFromBoxFactory>(),
            locator.get<BoxBarcodeProductRepository>(), locator.get<PlatformIOProvider>(),
            locator.get<CreateCodeObjectImageService>());
    });
    co_return;
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
