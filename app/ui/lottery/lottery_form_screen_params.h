#pragma once

#include "domain/lottery/lottery_ticket.h"

#include <QMetaType>

// The argument of the number-entry form: the ticket to show and whether the user chose to type it.
struct LotteryFormScreenParams {
    LotteryTicket ticket = LotteryTicket::empty();
    bool isManualEntry = false;
};

Q_DECLARE_METATYPE(LotteryFormScreenParams)
