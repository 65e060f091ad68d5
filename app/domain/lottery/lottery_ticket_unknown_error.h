#pragma once

#include "core/errors/app_exception.h"

// The ticket lookup failed for another reason, or its answer could not be read.
class LotteryTicketUnknownError : public AppException {
public:
    LotteryTicketUnknownError() : AppException(QStringLiteral("LotteryTicketUnknownError")) {}
};
