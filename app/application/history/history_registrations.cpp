/*
 * Registers the history's services. One HistoryStoreFailures is shared by every history state
 * holder, and a factory builds a fresh HistoryScreenBloc from the locator's services at each
 * lookup.
 */
#include "application/history/history_registrations.h"

#include "application/history/history_screen_bloc.h"
#include "application/history/history_store_failures.h"
#include "application/shell/main_screen_cubit.h"
#include "core/di/service_locator.h"
#include "domain/analytics/error_log_service.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "ui/codes/view_code_object_factory.h"

void registerHistory(ServiceLocator& locator) {
    locator.registerSingleton(std::make_shared<HistoryStoreFailures>());
    // The locator is captured by reference, so it must outlive every lookup. Each collaborator is
    // resolved when a holder is built, not at registration.
    locator.registerFactory<HistoryScreenBloc>([&locator] {
        return std::make_shared<HistoryScreenBloc>(HistoryScreenBloc::Collaborators{
            locator.get<ScanRecordRepository>(), locator.get<CreateRecordRepository>(),
            locator.get<ViewCodeObjectFactory>(), locator.get<RetrieveProductFromBarcode>(),
            locator.get<ErrorLogService>(), locator.get<MainScreenCubit>(), locator.get<HistoryStoreFailures>()});
    });
}
