/*
 * Wires the creation feature into the service locator.
 */
#include "ui/creation/code_creation_registrations.h"

#include "application/creation/colours/color_selection_bottom_sheet_cubit.h"
#include "application/creation/create_my_codes_companion.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/creation/firebase_send_qr_url_service.h"
#include "ui/creation/colours/sheet_colour_sheet_opener.h"

// The URL sender and the colour sheet opener are lazy singletons, built on first request; the
// companion and the colour cubit are factories, so each request builds a new instance.
void registerCodeCreation(ServiceLocator& locator) {
    // The lambdas capture locator by reference, so it must outlive them; dependencies are looked
    // up when an instance is built, so they only need to be registered before the first request.
    locator.registerLazySingleton<SendQrUrlService>([&locator] {
        return std::make_shared<FirebaseSendQrUrlService>(locator.get<FunctionService>(), locator.get<ErrorLogService>());
    });
    locator.registerFactory<CreateMyCodesCompanion>([&locator] {
        return std::make_shared<CreateMyCodesCompanion>(locator.get<CreateRecordRepository>(),
                                                        locator.get<SendQrUrlService>(), locator.get<AnalyticsService>());
    });
    locator.registerFactory<ColorSelectionBottomSheetCubit>([&locator] {
        return std::make_shared<ColorSelectionBottomSheetCubit>(locator.get<CreateRecordRepository>(),
                                                                locator.get<ScanRecordRepository>(),
                                                                locator.get<LocalStorageService>());
    });
    locator.registerLazySingleton<ColourSheetOpener>([] { return std::make_shared<SheetColourSheetOpener>(); });
}
