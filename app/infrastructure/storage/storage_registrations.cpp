/*
 * Registers the storage services with the locator. The two record factories are built at once; the
 * other services are registered as lambdas. Each lambda captures the locator by reference and
 * resolves its dependencies through get() only when it is called, so the locator must outlive
 * every call to those lambdas.
 */
#include "infrastructure/storage/storage_registrations.h"

#include "core/di/service_locator.h"
#include "domain/creation/create_code_object_image_service.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/product_from_box_factory.h"

void registerStorage(ServiceLocator& locator) {
    locator.registerSingleton(std::make_shared<CodeObjectFromBoxFactory>());
    locator.registerSingleton(std::make_shared<ProductFromBoxFactory>());

    // The platform file access is one shared object, handed to every repository below that takes
    // files.
    locator.registerLazySingleton<PlatformIOProvider>([] { return std::make_shared<PlatformIOProvider>(); });
    locator.registerLazySingleton<BoxProvider>([] { return std::make_shared<BoxProvider>(); });
    locator.registerLazySingleton<BoxBarcodeProductRepository>([&locator] {
        return std::make_shared<BoxBarcodeProductRepository>(
            locator.get<BoxProvider>(), locator.get<ProductFromBoxFactory>(), locator.get<PlatformIOProvider>());
    });
    // This registration carries a name, and the one below has none, so both implementations are
    // registered against the same interface. The in-memory one is built on the in-memory product
    // repository.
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
    // The stored scan records take the stored barcode-product repository, so products and scans
    // share the store provider.
    locator.registerLazySingleton<ScanRecordRepository>([&locator] {
        return std::make_shared<BoxScanRecordRepository>(
            locator.get<BoxProvider>(), locator.get<CodeObjectFromBoxFactory>(),
            locator.get<BoxBarcodeProductRepository>(), locator.get<PlatformIOProvider>(),
            locator.get<CreateCodeObjectImageService>());
    });
    // Registered with registerFactory rather than as a lazy singleton, unlike the others.
    locator.registerFactory<InMemoryBarcodeProductRepository>(
        [&locator] { return std::make_shared<InMemoryBarcodeProductRepository>(locator.get<PlatformIOProvider>()); });
}
