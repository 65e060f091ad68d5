#pragma once

#include "domain/lottery/lottery_ticket_lookup_error.h"

// The backend denied the ticket lookup.
class LotteryTicketApiConnectionError : public LotteryTicketLookupError {
public:
    LotteryTicketApiConnectionError() : LotteryTicketLookupError(QStringLiteral("LotteryTicketApiConnectionError")) {}
};
