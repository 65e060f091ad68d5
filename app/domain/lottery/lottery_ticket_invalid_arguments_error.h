#pragma once

#include "domain/lottery/lottery_ticket_lookup_error.h"

// The backend refused the ticket lookup's arguments.
class LotteryTicketInvalidArgumentsError : public LotteryTicketLookupError {
public:
    LotteryTicketInvalidArgumentsError() : LotteryTicketLookupError(QStringLiteral("LotteryTicketInvalidArgumentsError")) {}
};
