#pragma once

#include "core/errors/app_exception.h"

// The backend denied the ticket lookup.
class LotteryTicketApiConnectionError : public AppException {
public:
    LotteryTicketApiConnectionError() : AppException(QStringLiteral("LotteryTicketApiConnectionError")) {}
};
