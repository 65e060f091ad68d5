#include "application/result/result_registrations.h"

#include "application/result/no_colour_sheet_opener.h"
#include "application/result/result_screen_cubit.h"
#include "application/result/result_survey_companion.h"
#include "application/result/view_product_barcode_screen_cubit.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/export/export_service.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/result/firebase_send_result_survey_service.h"
#include "platform/device/package_info.h"
#include "platform/haptics/desktop_haptic_feedback.h"
#include "ui/codes/view_code_object_factory.h"

namespace {

// Reads the platform's package info each time it is awaited and yields only its version string.
QCoro::Task<QString> appVersion() {
    co_return (co_await PackageInfo::fromPlatform()).version;
}

}  // namespace

// The factories capture the locator by reference, so it must outlive every registration made here.
void registerResult(ServiceLocator& locator) {
    locator.registerFactory<ResultScreenCubit>([&locator] {
        return std::make_shared<ResultScreenCubit>(locator.get<CreateRecordRepository>(),
                                                   locator.get<ScanRecordRepository>(), locator.get<ErrorLogService>());
    });
    // The sender gets the appVersion function itself rather than a version read now.
    locator.registerFactory<SendResultSurveyService>([&locator] {
        return std::make_shared<FirebaseSendResultSurveyService>(
            locator.get<FunctionService>(), locator.get<AnonymousInstallationId>(), locator.get<ErrorLogService>(),
            appVersion);
    });
    locator.registerFactory<ResultSurveyCompanion>([&locator] {
        return std::make_shared<ResultSurveyCompanion>(locator.get<SendResultSurveyService>(),
                                                       locator.get<ConnectivityCheckerService>(),
                                                       locator.get<LocalStorageService>(), locator.get<AnalyticsService>());
    });
    // Collaborators is filled by position: the default scan store goes to scanRecords and the one
    // named inMemoryScanRecordRepository to inMemoryScanRecords. Swapping them would send
    // memory-only records to the persisted store.
    locator.registerFactory<ViewProductBarcodeScreenCubit>([&locator] {
        return std::make_shared<ViewProductBarcodeScreenCubit>(ViewProductBarcodeScreenCubit::Collaborators{
            locator.get<ExportService>(), locator.get<ScanRecordRepository>(),
            locator.get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository")),
            locator.get<RetrieveProductFromBarcode>(), locator.get<ViewCodeObjectFactory>(),
            locator.get<ErrorLogService>(), locator.get<ResultSurveyCompanion>()});
    });
    // Stand-ins until the app has the real facilities; one registered earlier stays.
    if (!locator.isRegistered<HapticFeedback>())
        locator.registerLazySingleton<HapticFeedback>([] { return std::make_shared<DesktopHapticFeedback>(); });
    // Because of the check, a real opener replaces NoColourSheetOpener only when it was registered
    // before this call.
    if (!locator.isRegistered<ColourSheetOpener>())
        locator.registerLazySingleton<ColourSheetOpener>([] { return std::make_shared<NoColourSheetOpener>(); });
}
