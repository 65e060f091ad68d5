#pragma once

#include <QCoro/QCoroTask>

class LotteryTicket;
class LotteryTicketRow;

// Asks the backend for the winning row of a ticket's game on its draw date.
class RetrieveWinningTicketService {
public:
    virtual ~RetrieveWinningTicketService() = default;

    // The winning row (empty when the backend knows no draw yet). Fails with one of the lottery
    // lookup errors: NoInternetConnectionError, LotteryTicketInvalidArgumentsError,
    // LotteryTicketQuotaExceededError, LotteryTicketUnauthenticatedError,
    // LotteryTicketApiConnectionError or LotteryTicketUnknownError.
    virtual QCoro::Task<LotteryTicketRow> execute(LotteryTicket ticket) = 0;
};
