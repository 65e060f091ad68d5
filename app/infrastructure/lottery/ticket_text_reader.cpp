/*
 * Builds a ticket from recognized lines. The game comes from the joined text, with Mega Millions
 * taking precedence over Powerball when both appear. The date is the latest one found on any line.
 * Letters O and G inside digit runs become 0 and 6, then each line that looks like a row is read,
 * and the result is a copy of start with these fields.
 */
#include "infrastructure/lottery/ticket_text_reader.h"

#include "infrastructure/lottery/ticket_date_reader.h"
#include "infrastructure/lottery/ticket_row_reader.h"
#include "infrastructure/lottery/ticket_text_patterns.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using TicketTextPatterns::anyButLineBreak;
using TicketTextPatterns::space;

constexpr auto multiLineCaseless =
    QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption;

// "mega" alone is enough, and "powerplay" counts as Powerball.
const QRegularExpression megaMillions(QStringLiteral("\\b(?:megamillions|mega millions|mega)\\b"), multiLineCaseless);
const QRegularExpression powerball(QStringLiteral("\\b(?:powerball|power ball|power|powerplay)\\b"), multiLineCaseless);

// These patterns are case-sensitive, so only capital O and G are repaired. For example, "O5"
// becomes "05", "1O5" becomes "105", and "G5" becomes "65".
const QRegularExpression misreadZero(QStringLiteral("\\b(\\d*)O(\\d+)\\b"), QRegularExpression::MultilineOption);
const QRegularExpression misreadSix(QStringLiteral("\\b(\\d*)G(\\d+)\\b"), QRegularExpression::MultilineOption);

// A row begins at a line start with one or two letters, an optional dot and blank, then a two- or
// four-digit group, or with up to three digits followed by three two- or four-digit groups. The
// match runs to the end of that line.
const QRegularExpression rowLine(
    QStringLiteral("^[a-z]{1,2}\\.?%1?(?:\\d{2}|\\d{4})%1%2*|^\\d{1,3}%1(?:\\d{2}%1|\\d{4}%1){3}%2*")
        .arg(space, anyButLineBreak),
    multiLineCaseless);

std::optional<LotteryTicketType> gameOf(const QString& text) {
    if (megaMillions.match(text).hasMatch())
        return LotteryTicketType::megamillions;
    if (powerball.match(text).hasMatch())
        return LotteryTicketType::powerball;
    return std::nullopt;
}

std::optional<DateTime> latestDate(const QStringList& visualLines) {
    std::optional<DateTime> latest;
    for (const QString& line : visualLines) {
        for (const DateTime& date : readTicketDates(line)) {
            // The strict comparison keeps the first of several equal dates.
            if (!latest || date.compareInstant(*latest) > 0)
                latest = date;
        }
    }
    return latest;
}

// Every match becomes its first capture, `digit`, then its second capture.
QString repaired(const QString& text, const QRegularExpression& misread, QChar digit) {
    QString result;
    qsizetype copiedUpTo = 0;
    for (auto it = misread.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).sliced(copiedUpTo, match.capturedStart() - copiedUpTo);
        result += match.captured(1) + digit + match.captured(2);
        copiedUpTo = match.capturedEnd();
    }
    result += QStringView(text).sliced(copiedUpTo);
    return result;
}

}  // namespace

LotteryTicket readTicketText(const QStringList& visualLines, const LotteryTicket& start) {
    const QString joined = visualLines.join(QLatin1Char('\n'));
    const std::optional<LotteryTicketType> game = gameOf(joined);
    const std::optional<DateTime> date = latestDate(visualLines);

    // The repair runs after the game and the dates have already been read from the unrepaired
    // text.
    const QString digits = repaired(repaired(joined, misreadZero, u'0'), misreadSix, u'6');
    QList<LotteryTicketRow> rows;
    for (auto it = rowLine.globalMatch(digits); it.hasNext();)
        rows.append(readTicketRow(it.next().captured()));

    return start.copyWith({.type = game, .drawDate = date, .rows = rows});
}
