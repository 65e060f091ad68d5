#pragma once

#include "domain/lottery/lottery_ticket_lookup_error.h"

// The ticket lookup failed for another reason, or its answer could not be read.
class LotteryTicketUnknownError : public LotteryTicketLookupError {
public:
    LotteryTicketUnknownError() : LotteryTicketLookupError(QStringLiteral("LotteryTicketUnknownError")) {}
};
