#pragma once

#include "application/lottery/prize_table_heading.h"
#include "domain/lottery/lottery_ticket_type.h"

#include <QList>
#include <QStringList>

// The fixed prize table (what each match pays and its odds) and multiplier table of each game,
// as texts in the current locale. Needs a loaded locale (S::current()).
namespace PrizesMultipliersTable {

QList<PrizeTableHeading> getHeaderData(LotteryTicketType game, bool showMultipliers);
// One list of texts per match, the match label first.
QList<QStringList> getTableData(LotteryTicketType game, bool showMultipliers);

}  // namespace PrizesMultipliersTable
