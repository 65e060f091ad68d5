/*
 * Builds, copies and checks tickets. empty() dates a new ticket by the app clock, and copyWith
 * replaces only the fields it is given. The validity checks defer to each row, and isWinningTicket
 * compares every row with a drawn row. toString prints the game's enum-style name and the draw
 * date to the millisecond.
 */
#include "domain/lottery/lottery_ticket.h"

#include "core/time/clock.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

LotteryTicket LotteryTicket::empty() {
    return {LotteryTicketType::megamillions, Clock::current().now(),
            {LotteryTicketRow(QList<std::optional<int>>(5), std::nullopt)}};
}

LotteryTicket LotteryTicket::copyWith(const LotteryTicketChanges& changes) const {
    return {changes.type.value_or(type_), changes.drawDate.value_or(drawDate_), changes.rows.value_or(rows_)};
}

bool LotteryTicket::isValid() const {
    // An empty row list is never valid, although all_of over no rows would pass.
    return !rows_.isEmpty() && std::all_of(rows_.begin(), rows_.end(), [](const auto& row) { return row.isValid(); });
}

bool LotteryTicket::isOcrMinimumValid() const { return !rows_.isEmpty() && rows_.first().presentNumberCount() >= 2; }

bool LotteryTicket::isWinningTicket(const LotteryTicketRow& winningRow) const {
    // Absent winning entries are left out, so an empty field in the drawn row matches nothing.
    QSet<int> winning;
    for (const auto number : winningRow.numbers()) {
        if (number)
            winning.insert(*number);
    }
    for (const LotteryTicketRow& row : rows_) {
        // A row without a special ball never wins on it, even against a drawn row that also lacks
        // one.
        if (row.complementary() && row.complementary() == winningRow.complementary())
            return true;
        // Each entry is looked up by itself: a number read or typed twice matches twice.
        const auto matching = std::count_if(row.numbers().begin(), row.numbers().end(),
                                            [&winning](const auto& number) { return number && winning.contains(*number); });
        // Example: the row 5, 12, 20, 33, 40 against the drawn 12, 20, 40, 50, 60 gives 3 matches,
        // a win.
        if (matching >= 3)
            return true;
    }
    return false;
}

QString LotteryTicket::toString() const {
    QStringList rows;
    for (const LotteryTicketRow& row : rows_)
        rows.append(row.toString());
    return QStringLiteral("Lottery Ticket Details:\nType: %1\nDraw Date: %2\nRows Played:\n%3\n")
        .arg(LotteryTicketTypes::toString(type_), drawDate_.format(QStringLiteral("yyyy-MM-dd HH:mm:ss.SSS")),
             rows.join(QLatin1Char('\n')));
}
