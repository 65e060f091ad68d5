#pragma once

#include "domain/lottery/lottery_ticket_row.h"

#include <QString>

// Reads the numbers and the special ball of one printed row line ("A. 05 12 23 45 67 MB 08").
// Fails (std::runtime_error) when a split row yields no piece for its special ball.
LotteryTicketRow readTicketRow(const QString& rowLine);
