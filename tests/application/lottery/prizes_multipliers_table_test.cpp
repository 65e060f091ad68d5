/*
 * Checks the prize and multiplier tables the lottery screens show, row by row as text, for both
 * game types and under two locales. The fixture loads localized strings through S::load and
 * restores the US English locale after each test, so later tests are not left in another locale.
 * table() returns rows as string lists. Prize tables hold match, prize and odds columns, while
 * multiplier tables hold the match label followed by one column per multiplier heading.
 */
#include "application/lottery/prizes_multipliers_table.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class PrizesMultipliersTableTest : public ::testing::Test {
protected:
    void load(const char* language, const char* country) {
        test::waitFor(S::load(LocaleId{QString::fromLatin1(language), {}, QString::fromLatin1(country)}));
    }
    // Restoring English here keeps a German run from leaking into tests that expect US formatting.
    void TearDown() override { load("en", "US"); }

    static QList<QStringList> table(LotteryTicketType game, bool multipliers) {
        return PrizesMultipliersTable::getTableData(game, multipliers);
    }
};

TEST_F(PrizesMultipliersTableTest, TheFourTablesInEnglish) {
    load("en", "US");
    const QList<QStringList> megaPrizes{
        {"5+MB", "Jackpot*", "302,575,350"}, {"5", "$1,000,000", "12,607,306"}, {"4+MB", "$10,000", "931,001"},
        {"4", "$500", "38,792"},             {"3+MB", "$200", "14,547"},         {"3", "$10", "606"},
        {"2+MB", "$10", "693"},              {"1+MB", "$4", "89"},               {"0+MB", "$2", "37"},
    };
    const QList<QStringList> megaMultipliers{
        {"5+MB", "-", "-", "-", "-"},           {"5", "$2M", "$3M", "$4M", "$5M"},
        {"4+MB", "$20K", "$30K", "$40K", "$50K"}, {"4", "$1K", "$1.5K", "$2K", "$2.5K"},
        {"3+MB", "$400", "$600", "$800", "$1K"},  {"3", "$20", "$30", "$40", "$50"},
        {"2+MB", "$20", "$30", "$40", "$50"},     {"1+MB", "$8", "$12", "$16", "$20"},
        {"0+MB", "$4", "$6", "$8", "$10"},
    };
    const QList<QStringList> powerPrizes{
        {"5+PB", "Jackpot*", "292,201,338"}, {"5", "$1,000,000", "11,688,054"}, {"4+PB", "$50,000", "913,129"},
        {"4", "$100", "36,525"},             {"3+PB", "$100", "14,494"},         {"3", "$7", "580"},
        {"2+PB", "$7", "701"},               {"1+PB", "$4", "92"},               {"0+PB", "$4", "38"},
    };
    const QList<QStringList> powerMultipliers{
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
    // The expected rows hold every cell exactly as shown on screen, including currency signs,
    // thousands separators and the K and M abbreviations.
    EXPECT_EQ(table(LotteryTicketType::megamillions, false), megaPrizes);
    EXPECT_EQ(table(LotteryTicketType::megamillions, true), megaMultipliers);
    EXPECT_EQ(table(LotteryTicketType::powerball, false), powerPrizes);
    EXPECT_EQ(table(LotteryTicketType::powerball, true), powerMultipliers);

    using H = PrizeTableHeading;
    // Headings are first and second line pairs. The plain prize table leaves every second line
    // empty. The multiplier tables put a second line under the match heading and under each
    // multiplier heading.
    EXPECT_EQ(PrizesMultipliersTable::getHeaderData(LotteryTicketType::powerball, false),
              (QList<H>{{"Match", {}}, {"Prize", {}}, {"Odds 1 in", {}}}));
    EXPECT_EQ(PrizesMultipliersTable::getHeaderData(LotteryTicketType::megamillions, true),
              (QList<H>{{"Match", "Odds 1 in"}, {"X2", "3.0"}, {"X3", "2.5"}, {"X4", "5.0"}, {"X5", "15.0"}}));
    EXPECT_EQ(PrizesMultipliersTable::getHeaderData(LotteryTicketType::powerball, true),
              (QList<H>{{"Match", "Odds 1 in"}, {"X2", "1.8"}, {"X3", "3.3"}, {"X4", "14.3"}, {"X5", "21.5"}, {"X10*", "43.0"}}));
}

TEST_F(PrizesMultipliersTableTest, AmountsAndOddsFollowTheLocaleAndFixedTextsStay) {
    // Under the German locale the thousands separator becomes a dot and the decimal point a comma.
    // The match labels, currency sign and K suffix stay unchanged.
    load("de", "DE");
    const QList<QStringList> prizes = table(LotteryTicketType::megamillions, false);
    EXPECT_EQ(prizes[1], (QStringList{"5", "$1.000.000", "12.607.306"}));
    const QList<QStringList> multipliers = table(LotteryTicketType::megamillions, true);
    // Whole-thousand abbreviations have no decimal part, so this row reads the same as in English.
    EXPECT_EQ(multipliers[2], (QStringList{"4+MB", "$20K", "$30K", "$40K", "$50K"}));
    EXPECT_EQ(multipliers[3], (QStringList{"4", "$1K", "$1,5K", "$2K", "$2,5K"}));
    // Header second lines follow the locale's decimal comma as well.
    EXPECT_EQ(PrizesMultipliersTable::getHeaderData(LotteryTicketType::megamillions, true)[1].secondLine,
              QStringLiteral("3,0"));
}

}  // namespace
