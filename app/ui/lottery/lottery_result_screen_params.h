#pragma once

#include "domain/lottery/lottery_ticket.h"

#include <QMetaType>

// The argument of the result screen: the checked ticket and the draw's winning row.
struct LotteryResultScreenParams {
    LotteryTicket ticket = LotteryTicket::empty();
    LotteryTicketRow winningRow;
};

Q_DECLARE_METATYPE(LotteryResultScreenParams)
