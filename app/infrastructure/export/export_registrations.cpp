/*
 * Registers the export services and companions with the locator. The unnamed ExportService reads
 * images from the IO store, and the one named "inMemoryExportService" reads temporary images. Two
 * companion names share one factory over the unnamed service and the default repositories.
 * "inMemoryExportCompanion" pairs the in-memory service with the in-memory scan record repository.
 * Each factory resolves its dependencies only when it is called.
 */
#include "infrastructure/export/export_registrations.h"

#include "application/export/export_companion.h"
#include "core/di/service_locator.h"
#include "domain/analytics/error_log_service.h"
#include "domain/creation/create_code_object_image_service.h"
#include "domain/sharing/share_app_service.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/export/device_in_memory_export_service.h"
#include "infrastructure/export/device_io_export_service.h"
#include "infrastructure/storage/platform_io_provider.h"

void registerExport(ServiceLocator& locator) {
    const QString inMemoryService = QStringLiteral("inMemoryExportService");
    // Every factory captures the locator by reference, so the locator must outlive all of them.
    locator.registerFactory<ExportService>([&locator] {
        return std::make_shared<DeviceIOExportService>(locator.get<ShareAppService>(), locator.get<PlatformIOProvider>(),
                                                       locator.get<CreateCodeObjectImageService>(),
                                                       locator.get<ErrorLogService>());
    });
    locator.registerFactory<ExportService>(
        [&locator] {
            return std::make_shared<DeviceInMemoryExportService>(
                locator.get<ShareAppService>(), locator.get<PlatformIOProvider>(),
                locator.get<CreateCodeObjectImageService>(), locator.get<ErrorLogService>());
        },
        inMemoryService);
    // The same lambda is registered twice, so the unnamed companion and "iOExportCompanion" are
    // built identically.
    const auto stored = [&locator] {
        return std::make_shared<ExportCompanion>(locator.get<ExportService>(), locator.get<ScanRecordRepository>(),
                                                 locator.get<CreateRecordRepository>());
    };
    locator.registerFactory<ExportCompanion>(stored);
    locator.registerFactory<ExportCompanion>(stored, QStringLiteral("iOExportCompanion"));
    locator.registerFactory<ExportCompanion>(
        [&locator, inMemoryService] {
            return std::make_shared<ExportCompanion>(
                locator.get<ExportService>(inMemoryService),
                locator.get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository")),
                locator.get<CreateRecordRepository>());
        },
        QStringLiteral("inMemoryExportCompanion"));
}
