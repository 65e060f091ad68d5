#pragma once

#include "core/errors/app_exception.h"

// The backend refused the ticket lookup's arguments.
class LotteryTicketInvalidArgumentsError : public AppException {
public:
    LotteryTicketInvalidArgumentsError() : AppException(QStringLiteral("LotteryTicketInvalidArgumentsError")) {}
};
