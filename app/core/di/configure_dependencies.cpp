#include "core/di/configure_dependencies.h"

#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "domain/creation/create_code_object_image_service.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/product_from_box_factory.h"

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    locator.registerSingleton<CodeObjectFromBoxFactory>(std::make_shared<CodeObjectFromBoxFactory>());
    locator.registerSingleton<ProductFromBoxFactory>(std::make_shared<ProductFromBoxFactory>());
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

    // Records, export and backend senders.
    locator.registerFactory<InMemoryBarcodeProductRepository>(
        [&locator] { return std::make_shared<InMemoryBarcodeProductRepository>(locator.get<PlatformIOProvider>()); });
    locator.registerFactory<CreateCodeObjectImageService>(
        [] { return std::make_shared<DeviceCreateCodeObjectImageService>(); });

    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    co_return;
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
