/*
 * Checks and prints one row; an absent number or special ball prints as "null".
 */
#include "domain/lottery/lottery_ticket_row.h"

#include <QStringList>

#include <algorithm>

namespace {

QString textOf(std::optional<int> number) {
    return number ? QString::number(*number) : QStringLiteral("null");
}

}  // namespace

bool LotteryTicketRow::isValid() const {
    // Needs exactly five entries, all present: six present numbers fail, as do five with one
    // empty.
    return complementary_ && numbers_.size() == 5 && presentNumberCount() == 5;
}

int LotteryTicketRow::presentNumberCount() const {
    return static_cast<int>(std::count_if(numbers_.begin(), numbers_.end(), [](auto number) { return number.has_value(); }));
}

QString LotteryTicketRow::toString() const {
    QStringList entries;
    for (const auto number : numbers_)
        entries.append(textOf(number));
    return QStringLiteral("Numbers: [%1], Complementary: %2").arg(entries.join(QStringLiteral(", ")), textOf(complementary_));
}
