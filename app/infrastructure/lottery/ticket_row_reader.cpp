/*
 * Reads one row line by stripping its leading label and collecting the runs of an even number of
 * digits, at least two. Six or more groups give five numbers and take the sixth group as the
 * special ball. Fewer groups holding exactly twelve digits are split into two-digit pieces, with
 * the last piece as the special ball. Any other line gives up to five numbers and no special ball.
 */
#include "infrastructure/lottery/ticket_row_reader.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace {

const QRegularExpression leadingNonDigits(QStringLiteral("^[^\\d]+"));
const QRegularExpression digitGroup(QStringLiteral("\\b\\d{2}(?:\\d{2})*\\b"));

constexpr int numbersPerRow = 5;
constexpr int groupsPerRow = 6;
constexpr qsizetype digitsPerRow = 12;

std::optional<int> numberOf(const QString& group) {
    bool ok = false;
    // Only the first two digits count, so a four-digit group such as "0512" reads as 5.
    const int number = group.left(2).toInt(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

// Even runs of digits are cut into consecutive two-digit pieces, so "305561" gives 30 55 61;
// a run of odd length gives none.
QStringList twoDigitPieces(const QString& group) {
    QStringList pieces;
    if (group.size() <= 2)
        return {group};
    if (group.size() % 2 != 0)
        return pieces;
    for (qsizetype at = 0; at < group.size(); at += 2)
        pieces.append(group.mid(at, 2));
    return pieces;
}

QList<std::optional<int>> numbersOf(const QStringList& groups) {
    QList<std::optional<int>> numbers;
    for (const QString& group : groups.mid(0, numbersPerRow))
        numbers.append(numberOf(group));
    return numbers;
}

}  // namespace

LotteryTicketRow readTicketRow(const QString& rowLine) {
    const QString digits = rowLine.trimmed().remove(leadingNonDigits);
    QStringList groups;
    qsizetype digitCount = 0;
    for (auto it = digitGroup.globalMatch(digits); it.hasNext();) {
        groups.append(it.next().captured().trimmed());
        digitCount += groups.last().size();
    }

    // For example, "A. 05 12 23 45 67 MB 08" becomes "05 12 23 45 67 MB 08", which gives six
    // groups: numbers 5, 12, 23, 45 and 67, and special ball 8.
    if (groups.size() >= groupsPerRow)
        return {numbersOf(groups), numberOf(groups[groupsPerRow - 1])};
    // For example, "051223 4567 08" gives three groups with twelve digits in all, split into 05 12
    // 23 45 67 08: five numbers, then 8 as the special ball.
    if (digitCount == digitsPerRow) {
        QStringList pieces;
        for (const QString& group : groups)
            pieces.append(twoDigitPieces(group));
        if (pieces.isEmpty())
            throw std::runtime_error("a ticket row of twelve digits gave no two-digit pieces");
        return {numbersOf(pieces), numberOf(pieces.last())};
    }
    return {numbersOf(groups), std::nullopt};
}
