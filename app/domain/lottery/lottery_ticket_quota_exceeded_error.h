#pragma once

#include "core/errors/app_exception.h"

// Too many ticket lookups; the backend asks to wait.
class LotteryTicketQuotaExceededError : public AppException {
public:
    LotteryTicketQuotaExceededError() : AppException(QStringLiteral("LotteryTicketQuotaExceededError")) {}
};
