/*
 * Defines the form's events as one variant; the update event carries an optional type, draw date
 * and rows, all passed to the ticket's copyWith.
 */
#pragma once

#include "core/time/date_time.h"
#include "domain/lottery/lottery_ticket_row.h"
#include "domain/lottery/lottery_ticket_type.h"

#include <QList>

#include <optional>
#include <variant>

struct LotteryFormUpdateTicket {
    std::optional<LotteryTicketType> type = std::nullopt;
    std::optional<DateTime> drawDate = std::nullopt;
    std::optional<QList<LotteryTicketRow>> rows = std::nullopt;
};
struct LotteryFormAddRow {};
struct LotteryFormDeleteLastRow {};
struct LotteryFormCheckTicket {};

using LotteryFormScreenEvent =
    std::variant<LotteryFormUpdateTicket, LotteryFormAddRow, LotteryFormDeleteLastRow, LotteryFormCheckTicket>;
