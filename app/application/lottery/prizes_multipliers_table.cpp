/*
 * Builds the lottery screen's prize and multiplier tables as display texts. Prize rows come from
 * the constant tables below, with amounts and odds formatted through ICU's DecimalFormat for the
 * app's default locale. Multiplier rows are fixed texts, except for two amounts that carry a
 * decimal sign. getHeaderData and getTableData take the same game and flag, and their column
 * counts match: three columns without multipliers, otherwise a match column plus four for Mega
 * Millions or five for Powerball.
 */
#include "application/lottery/prizes_multipliers_table.h"

#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"

#include <unicode/decimfmt.h>
#include <unicode/dcfmtsym.h>

namespace {

struct PrizeRow {
    const char* match;
    qint64 prize;  // 0 for the jackpot
    // Printed as a whole number with grouping, e.g. 302575350 becomes 302,575,350 under an English
    // locale.
    qint64 odds;
};

// Row order here is the order shown on screen, and a prize of 0 prints the localized jackpot text
// instead of an amount.
constexpr PrizeRow megaMillionsPrizes[] = {
    {"5+MB", 0, 302575350}, {"5", 1000000, 12607306}, {"4+MB", 10000, 931001},
    {"4", 500, 38792},      {"3+MB", 200, 14547},     {"3", 10, 606},
    {"2+MB", 10, 693},      {"1+MB", 4, 89},          {"0+MB", 2, 37},
};

constexpr PrizeRow powerballPrizes[] = {
    {"5+PB", 0, 292201338}, {"5", 1000000, 11688054}, {"4+PB", 50000, 913129},
    {"4", 100, 36525},      {"3+PB", 100, 14494},     {"3", 7, 580},
    {"2+PB", 7, 701},       {"1+PB", 4, 92},          {"0+PB", 4, 38},
};

// Entry i is the second heading line under the i-th X label, so each array's size must equal its
// game's label count in getHeaderData: four here, five for Powerball.
constexpr double megaMillionsMultiplierOdds[] = {3.0, 2.5, 5.0, 15.0};
constexpr double powerballMultiplierOdds[] = {1.8, 3.3, 14.3, 21.5, 43};

QString format(double value, const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    // The default locale is read on every call, so a changed locale shows the next time a table is
    // built.
    const icu::Locale locale(Intl::defaultLocale().toLatin1().constData());
    // DecimalFormat adopts the symbols object created with new and deletes it with itself.
    icu::DecimalFormat formatter(icu::UnicodeString::fromUTF8(pattern), new icu::DecimalFormatSymbols(locale, status),
                                 status);
    // On an ICU failure the value is printed by Qt, without locale-specific signs or grouping.
    if (U_FAILURE(status))
        return QString::number(value);
    icu::UnicodeString text;
    formatter.format(value, text);
    // UnicodeString holds UTF-16, the same unit as QChar, so the buffer is copied unchanged with
    // its length.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString wholeNumber(qint64 value) { return format(static_cast<double>(value), "#,##0"); }
// The decimal is always shown: 43 becomes 43.0 and 1.5 stays 1.5 under an English locale.
QString oneDecimal(double value) { return format(value, "#,##0.0"); }

QList<QStringList> prizeTable(LotteryTicketType game) {
    QList<QStringList> rows;
    // Any game other than megamillions gets the Powerball table.
    const auto& prizes = game == LotteryTicketType::megamillions ? megaMillionsPrizes : powerballPrizes;
    for (const PrizeRow& row : prizes) {
        // A prize of 1000000 shows as $1,000,000 under an English locale; the dollar sign always
        // goes in front, whatever the locale.
        const QString prize = row.prize == 0 ? S::current()->lotteryJackpot() : QStringLiteral("$") + wholeNumber(row.prize);
        rows.append({QString::fromLatin1(row.match), prize, wholeNumber(row.odds)});
    }
    return rows;
}

QList<QStringList> megaMillionsMultipliers() {
    // Two amounts follow the locale's decimal sign; the others are fixed texts.
    const QString thousandAndHalf = QStringLiteral("$") + oneDecimal(1.5) + QStringLiteral("K");
    const QString twoThousandAndHalf = QStringLiteral("$") + oneDecimal(2.5) + QStringLiteral("K");
    return {
        {"5+MB", "-", "-", "-", "-"},
        {"5", "$2M", "$3M", "$4M", "$5M"},
        {"4+MB", "$20K", "$30K", "$40K", "$50K"},
        {"4", "$1K", thousandAndHalf, "$2K", twoThousandAndHalf},
        {"3+MB", "$400", "$600", "$800", "$1K"},
        {"3", "$20", "$30", "$40", "$50"},
        {"2+MB", "$20", "$30", "$40", "$50"},
        {"1+MB", "$8", "$12", "$16", "$20"},
        {"0+MB", "$4", "$6", "$8", "$10"},
    };
}

QList<QStringList> powerballMultipliers() {
    return {
        {"5+PB", "-", "-", "-", "-", "-"},
        {"5", "$2M", "$2M", "$2M", "$2M", "$2M"},
        {"4+PB", "$100K", "$150K", "$200K", "$250K", "$500K"},
        {"4", "$200", "$300", "$400", "$500", "$1K"},
        {"3+PB", "$200", "$300", "$400", "$500", "$1K"},
        {"3", "$14", "$21", "$28", "$35", "$70"},
        {"2+PB", "$14", "$21", "$28", "$35", "$70"},
        {"1+PB", "$8", "$12", "$16", "$20", "$40"},
        {"0+PB", "$8", "$12", "$16", "$20", "$40"},
    };
}

}  // namespace

namespace PrizesMultipliersTable {

QList<PrizeTableHeading> getHeaderData(LotteryTicketType game, bool showMultipliers) {
    const auto s = S::current();
    if (!showMultipliers)
        return {{s->lotteryTitleMatch(), std::nullopt}, {s->lotteryTitlePrize(), std::nullopt},
                {s->lotteryTitleOdds(), std::nullopt}};
    // The first cell puts the odds title under the match title, lining up with the odds line that
    // each multiplier heading carries under its label.
    QList<PrizeTableHeading> headings{{s->lotteryTitleMatch(), s->lotteryTitleOdds()}};
    const bool mega = game == LotteryTicketType::megamillions;
    const QStringList multipliers = mega ? QStringList{"X2", "X3", "X4", "X5"} : QStringList{"X2", "X3", "X4", "X5", "X10*"};
    for (qsizetype i = 0; i < multipliers.size(); ++i) {
        // i stays below the label count, four or five, which is also the size of the matching odds
        // array.
        const double odds = mega ? megaMillionsMultiplierOdds[i] : powerballMultiplierOdds[i];
        headings.append(PrizeTableHeading{multipliers[i], oneDecimal(odds)});
    }
    return headings;
}

QList<QStringList> getTableData(LotteryTicketType game, bool showMultipliers) {
    if (!showMultipliers)
        return prizeTable(game);
    return game == LotteryTicketType::megamillions ? megaMillionsMultipliers() : powerballMultipliers();
}

}  // namespace PrizesMultipliersTable
