#pragma once

#include "core/time/date_time.h"
#include "domain/lottery/lottery_ticket_row.h"
#include "domain/lottery/lottery_ticket_type.h"

#include <QList>

#include <optional>

// The fields that LotteryTicket::copyWith may replace; an absent one keeps its field.
struct LotteryTicketChanges {
    std::optional<LotteryTicketType> type = std::nullopt;
    std::optional<DateTime> drawDate = std::nullopt;
    std::optional<QList<LotteryTicketRow>> rows = std::nullopt;
};

// The ticket the user holds: its game, its draw date (only the calendar day carries meaning) and
// the rows played, in ticket order.
class LotteryTicket {
public:
    LotteryTicket(LotteryTicketType type, DateTime drawDate, QList<LotteryTicketRow> rows)
        : type_(type), drawDate_(drawDate), rows_(std::move(rows)) {}

    // A Mega Millions ticket dated now with one row of five empty numbers and no special ball.
    static LotteryTicket empty();

    LotteryTicketType type() const { return type_; }
    const DateTime& drawDate() const { return drawDate_; }
    const QList<LotteryTicketRow>& rows() const { return rows_; }

    LotteryTicket copyWith(const LotteryTicketChanges& changes) const;

    // At least one row, and every row valid.
    bool isValid() const;
    // The least a recognised ticket must hold: a first row with two present numbers.
    bool isOcrMinimumValid() const;
    // Whether any row matches the special ball, or three or more of the winning numbers (each
    // distinct number of the row counted once).
    bool isWinningTicket(const LotteryTicketRow& winningRow) const;

    QString toString() const;

    bool operator==(const LotteryTicket& other) const = default;

private:
    LotteryTicketType type_;
    DateTime drawDate_;
    QList<LotteryTicketRow> rows_;
};
