#pragma once

#include "domain/lottery/lottery_exception_type.h"
#include "domain/lottery/lottery_ticket.h"

#include <QMetaType>

#include <optional>

// The argument of the exception screen: why there is no result, and the ticket when there is one.
struct LotteryExceptionScreenParams {
    LotteryExceptionType type = LotteryExceptionType::ticketNotFound;
    std::optional<LotteryTicket> ticket = std::nullopt;
};

Q_DECLARE_METATYPE(LotteryExceptionScreenParams)
