/*
 * Pins down the lottery ticket's rules: what an empty ticket holds, when it is fully valid or only
 * good enough to keep after recognition, when it wins against a drawn row, how copyWith replaces
 * fields, and how it prints. Rows are lists of optional numbers plus an optional special ball, so
 * blanks are part of every rule.
 */
#include "domain/lottery/lottery_ticket.h"
#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

namespace {

using Numbers = QList<std::optional<int>>;

LotteryTicketRow row(Numbers numbers, std::optional<int> special = std::nullopt) {
    return {std::move(numbers), special};
}

// Every test ticket shares the game and the draw date, so only the rows vary.
LotteryTicket ticket(QList<LotteryTicketRow> rows) {
    return {LotteryTicketType::megamillions, DateTime::local(2024, 3, 9), std::move(rows)};
}

TEST(LotteryTicketTest, AnEmptyTicketIsTodaysMegaMillionsWithOneBlankRow) {
    // The empty ticket takes its draw date from the clock, so the clock is frozen to compare it to
    // the millisecond.
    const test::ScopedFakeClock clock(DateTime::local(2026, 1, 15, 10, 30, 5, 120));
    const LotteryTicket empty = LotteryTicket::empty();
    EXPECT_EQ(empty.type(), LotteryTicketType::megamillions);
    EXPECT_EQ(empty.drawDate(), DateTime::local(2026, 1, 15, 10, 30, 5, 120));
    // One row of five blank numbers and no special ball.
    EXPECT_EQ(empty.rows(), QList<LotteryTicketRow>{row(Numbers(5))});
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(empty.isOcrMinimumValid());
}

TEST(LotteryTicketTest, ValidityAndTheRecognitionMinimum) {
    const LotteryTicketRow complete = row({1, 2, 3, 4, 5}, 6);
    struct Case {
        const char* name;
        QList<LotteryTicketRow> rows;
        bool valid;
        bool minimumValid;
    };
    // Full validity needs at least one row, and every row needs exactly five filled numbers plus a
    // special ball. The recognition minimum looks at the first row only: {1, 2} and {1, 2, blank,
    // 4, 5} pass, while {1} and {1, blank} fail even when a complete row follows.
    const QList<Case> cases{
        {"no rows", {}, false, false},
        {"one complete row", {complete}, true, true},
        {"five numbers, no special ball", {row({1, 2, 3, 4, 5})}, false, true},
        {"four numbers and a special ball", {row({1, 2, 3, 4}, 6)}, false, true},
        {"six numbers", {row({1, 2, 3, 4, 5, 7}, 6)}, false, true},
        {"an empty field", {row({1, 2, std::nullopt, 4, 5}, 6)}, false, true},
        {"a second row incomplete", {complete, row({1, 2, 3}, 6)}, false, true},
        {"first row of exactly two numbers", {row({1, 2})}, false, true},
        {"first row of one number, later rows complete", {row({1}), complete}, false, false},
        {"first row of two fields, one empty", {row({1, std::nullopt}), complete}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ticket(c.rows).isValid(), c.valid) << c.name;
        EXPECT_EQ(ticket(c.rows).isOcrMinimumValid(), c.minimumValid) << c.name;
    }
}

TEST(LotteryTicketTest, WinningDecision) {
    const LotteryTicketRow winning = row({10, 20, 30, 40, 50}, 5);
    struct Case {
        const char* name;
        QList<LotteryTicketRow> rows;
        bool wins;
    };
    // A row wins with three or more main numbers found among the drawn ones, each occurrence
    // counted. So {10, 10, 10} scores three and {10, 10} only two. A row also wins when its
    // special ball equals the drawn one, even if the row is incomplete, and one winning row is
    // enough.
    const QList<Case> cases{
        {"no rows", {}, false},
        {"two numbers", {row({10, 20, 31, 41, 51}, 6)}, false},
        {"three numbers", {row({10, 20, 30, 1, 2}, 6)}, true},
        {"five numbers", {row({50, 40, 30, 20, 10}, 6)}, true},
        {"special ball only", {row({1, 2, 3, 4, 6}, 5)}, true},
        {"special ball of an incomplete row", {row({1}, 5)}, true},
        {"one matching number three times counts three times", {row({10, 10, 10, 1, 2}, 6)}, true},
        {"two matching numbers, one of them twice", {row({10, 20, 20, 1, 2}, 6)}, true},
        {"one matching number twice", {row({10, 10, 1, 2, 3}, 6)}, false},
        {"a later row wins beside an incomplete one", {row({10, std::nullopt}), row({10, 20, 40, 1, 2}, 6)}, true},
        {"three numbers without a special ball", {row({10, 20, 30})}, true},
        {"no row wins", {row({10, 20}, 6), row({1, 2, 3, 4, 6}, 4)}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ticket(c.rows).isWinningTicket(winning), c.wins) << c.name;

    EXPECT_FALSE(ticket({row({1, 2, 3, 4, 6})}).isWinningTicket(row({10, 20, 30, 40, 50})))
        << "an absent special ball matches no absent one";
}

TEST(LotteryTicketTest, CopyWithReplacesOnlyWhatItIsGiven) {
    const LotteryTicket original = ticket({row({1, 2, 3, 4, 5}, 6)});
    // An empty set of changes gives a ticket equal to the original.
    EXPECT_EQ(original.copyWith({}), original);
    // Passing an empty row list replaces the rows, so an explicitly empty list differs from
    // leaving rows out.
    const LotteryTicket changed = original.copyWith({.type = LotteryTicketType::powerball, .rows = QList<LotteryTicketRow>{}});
    EXPECT_EQ(changed.type(), LotteryTicketType::powerball);
    EXPECT_EQ(changed.drawDate(), original.drawDate());
    EXPECT_TRUE(changed.rows().isEmpty());
    EXPECT_EQ(original.copyWith({.drawDate = DateTime::local(2024, 3, 10)}).drawDate(), DateTime::local(2024, 3, 10));
}

TEST(LotteryTicketTest, TextForms) {
    const LotteryTicket printed(LotteryTicketType::powerball, DateTime::local(2024, 3, 9, 7, 5, 3, 42),
                                {row({5, 12, std::nullopt}, 8), row({})});
    // Blank numbers and a missing special ball print as null, and the time keeps milliseconds
    // padded to three digits, so 42 prints as 042.
    EXPECT_EQ(printed.toString(), QStringLiteral("Lottery Ticket Details:\n"
                                                 "Type: LotteryTicketType.powerball\n"
                                                 "Draw Date: 2024-03-09 07:05:03.042\n"
                                                 "Rows Played:\n"
                                                 "Numbers: [5, 12, null], Complementary: 8\n"
                                                 "Numbers: [], Complementary: null\n"));
}

TEST(LotteryTicketTest, GameTexts) {
    // Powerball's index is 1; provider texts are lower case, while analytics names are spelled for
    // display.
    EXPECT_EQ(LotteryTicketTypes::index(LotteryTicketType::powerball), 1);
    EXPECT_EQ(LotteryTicketTypes::providerText(LotteryTicketType::megamillions), QStringLiteral("megamillions"));
    EXPECT_EQ(LotteryTicketTypes::providerText(LotteryTicketType::powerball), QStringLiteral("powerball"));
    EXPECT_EQ(LotteryTicketTypes::analyticsName(LotteryTicketType::megamillions), QStringLiteral("Mega Millions"));
    EXPECT_EQ(LotteryTicketTypes::specialBallLabel(LotteryTicketType::powerball), QStringLiteral("PB"));
}

}  // namespace
