#pragma once

#include "domain/lottery/lottery_ticket_lookup_error.h"

// The backend did not accept the app's sign-in for the ticket lookup.
class LotteryTicketUnauthenticatedError : public LotteryTicketLookupError {
public:
    LotteryTicketUnauthenticatedError() : LotteryTicketLookupError(QStringLiteral("LotteryTicketUnauthenticatedError")) {}
};
