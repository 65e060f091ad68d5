/*
 * Declares the winning-row lookup over four shared services: the backend function caller, the
 * anonymous installation id, the error log and the connectivity checker. execute is the only
 * public entry. lookUp performs the call and the parsing, and rethrowMapped turns a backend
 * exception into a lottery error.
 */
#pragma once

#include "domain/lottery/retrieve_winning_ticket_service.h"

#include <memory>

class AnonymousInstallationId;
class ConnectivityCheckerService;
class ErrorLogService;
class FirebaseFunctionsException;
class FunctionService;

// Asks the backend function "lotteryTicketLookUpV2" for the winning row and turns every failure
// into one of the lottery lookup errors, logging it once.
class FirebaseRetrieveWinningTicketService : public RetrieveWinningTicketService {
public:
    FirebaseRetrieveWinningTicketService(std::shared_ptr<FunctionService> functions,
                                         std::shared_ptr<AnonymousInstallationId> anonymousId,
                                         std::shared_ptr<ErrorLogService> errorLog,
                                         std::shared_ptr<ConnectivityCheckerService> connectivity);

    QCoro::Task<LotteryTicketRow> execute(LotteryTicket ticket) override;

private:
    QCoro::Task<LotteryTicketRow> lookUp(const LotteryTicket& ticket);
    // Marked noreturn because every path through it throws.
    [[noreturn]] static void rethrowMapped(const FirebaseFunctionsException& failure);

    std::shared_ptr<FunctionService> functions_;
    std::shared_ptr<AnonymousInstallationId> anonymousId_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<ConnectivityCheckerService> connectivity_;
};
