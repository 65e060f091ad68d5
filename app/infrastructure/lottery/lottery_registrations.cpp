/*
 * Registers the ticket scanner and the winning-row lookup with the locator. Each factory builds a
 * new service from the locator's services when it is called, and the locator is captured by
 * reference, so it must outlive both factories.
 */
#include "infrastructure/lottery/lottery_registrations.h"

#include "core/di/service_locator.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "infrastructure/lottery/firebase_retrieve_winning_ticket_service.h"
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"
#include "infrastructure/lottery/tesseract_text_recognizer.h"

void registerLottery(ServiceLocator& locator) {
    // The scanner receives a factory rather than a recognizer, so each scan creates its own
    // TesseractTextRecognizer.
    locator.registerFactory<LotteryTicketScannerService>([&locator] {
        return std::make_shared<MlKitLotteryTicketScannerService>(
            [] { return std::make_unique<TesseractTextRecognizer>(); }, locator.get<ErrorLogService>());
    });
    locator.registerFactory<RetrieveWinningTicketService>([&locator] {
        return std::make_shared<FirebaseRetrieveWinningTicketService>(
            locator.get<FunctionService>(), locator.get<AnonymousInstallationId>(), locator.get<ErrorLogService>(),
            locator.get<ConnectivityCheckerService>());
    });
}
