#pragma once

#include "domain/lottery/lottery_ticket.h"

#include <QStringList>

// Reads game, draw date and rows from the printed lines of a ticket into the given starting
// ticket; what is not found keeps the starting ticket's value (the rows excepted: none found
// gives none).
LotteryTicket readTicketText(const QStringList& visualLines, const LotteryTicket& start);
