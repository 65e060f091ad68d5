/*
 * Tests the lottery result screen. showResult moves the router to the camera route, then shows the
 * result route with LotteryResultScreenParams built from the ticket and a shared winning row.
 * rows() reads the viewModel property of a numbers editor item. Two tests cover a Powerball ticket
 * that matches only by its special ball and a Mega Millions ticket with no match, then check
 * navigation to prizes and odds and back to the camera. A plain test checks how rowLetter names
 * rows.
 */
#include "lottery_screen_fixture.h"
#include "ui/lottery/lottery_result_screen_params.h"
#include "ui/lottery/lottery_rows_view_model.h"

namespace {

using Numbers = QList<std::optional<int>>;

const QString resultLocation = QStringLiteral("/lottery-camera/lottery-result-screen");
// Winning numbers 5, 12, 23, 45, 67 with special ball 8, shared by every result test.
const LotteryTicketRow winning({5, 12, 23, 45, 67}, 8);

class LotteryResultScreenTest : public test::LotteryScreenFixture {
protected:
    bool showResult(LotteryTicket ticket) {
        AppRouter::instance().go(QStringLiteral("/lottery-camera"));
        return show(resultLocation, QVariant::fromValue(LotteryResultScreenParams{.ticket = std::move(ticket), .winningRow = winning}));
    }
    LotteryRowsViewModel* rows(const QString& name) const {
        QQuickItem* editor = item(name);
        return editor ? editor->property("viewModel").value<LotteryRowsViewModel*>() : nullptr;
    }
};

TEST_F(LotteryResultScreenTest, AWinnerByTheSpecialBallAloneHighlightsItInBothListsUnderTheAnimation) {
    // Row 0 matches only the special ball 8. Row 1 has 5, which is also the first winning number,
    // while its other numbers and its special ball 9 each miss by one.
    const LotteryTicket ticket(LotteryTicketType::powerball, DateTime::local(2026, 1, 14),
                               {LotteryTicketRow({1, 2, 3, 4, 5}, 8), LotteryTicketRow({5, 13, 24, 46, 68}, 9)});
    ASSERT_TRUE(showResult(ticket));
    EXPECT_EQ(textOf(QStringLiteral("lotteryResultTitle")), QStringLiteral("Winning ticket"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryResultGame")), QStringLiteral("Powerball"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryResultDate")), QStringLiteral("1/14/2026"));
    EXPECT_TRUE(item(QStringLiteral("lotteryResultImage"))->property("source").toString().endsWith(QStringLiteral("ticketAwarded.png")));
    EXPECT_TRUE(shown(QStringLiteral("lotteryWinnerAnimation")));
    EXPECT_FALSE(item(QStringLiteral("lotteryWinnerAnimation"))->isEnabled());

    LotteryRowsViewModel* yours = rows(QStringLiteral("lotteryYourNumbers"));
    LotteryRowsViewModel* drawn = rows(QStringLiteral("lotteryWinningNumbers"));
    ASSERT_TRUE(yours && drawn);
    EXPECT_FALSE(yours->editable());
    // Field 5 is the special ball and fields 0 to 4 are the five numbers, so row 0 lights only its
    // special ball.
    EXPECT_TRUE(yours->isHighlighted(0, 5));
    EXPECT_EQ(yours->border(0, 5), QStringLiteral("primary"));
    EXPECT_FALSE(yours->isHighlighted(0, 0));
    // In row 1, field 0 holds 5, the same value as the first winning number.
    EXPECT_TRUE(yours->isHighlighted(1, 0));
    EXPECT_FALSE(yours->isHighlighted(1, 5));
    EXPECT_EQ(yours->specialBallLabel(), QStringLiteral("PB"));
    ASSERT_EQ(drawn->rowCount(), 1);
    EXPECT_FALSE(drawn->showLetters());
    // Every field of the single drawn row is highlighted, and the no-match test checks the same
    // thing.
    for (int field = 0; field < 6; ++field)
        EXPECT_TRUE(drawn->isHighlighted(0, field)) << field;
    saveScreenshots(QStringLiteral("result_winner"));
}

TEST_F(LotteryResultScreenTest, ATicketWithoutMatchIsNotAwardedAndScanAnotherReturnsToTheCamera) {
    // None of 1, 2, 3, 4, 6 or the special ball 9 appears in the winning row, so nothing on the
    // ticket matches.
    const LotteryTicket ticket(LotteryTicketType::megamillions, DateTime::local(2026, 1, 14),
                               {LotteryTicketRow({1, 2, 3, 4, 6}, 9)});
    ASSERT_TRUE(showResult(ticket));
    EXPECT_EQ(textOf(QStringLiteral("lotteryResultTitle")), QStringLiteral("Ticket not awarded"));
    EXPECT_TRUE(item(QStringLiteral("lotteryResultImage"))->property("source").toString().endsWith(QStringLiteral("ticketNotAwarded.png")));
    EXPECT_FALSE(shown(QStringLiteral("lotteryWinnerAnimation")));
    LotteryRowsViewModel* drawn = rows(QStringLiteral("lotteryWinningNumbers"));
    for (int field = 0; field < 6; ++field)
        EXPECT_TRUE(drawn->isHighlighted(0, field)) << field;
    EXPECT_FALSE(rows(QStringLiteral("lotteryYourNumbers"))->isHighlighted(0, 0));
    saveScreenshots(QStringLiteral("result_not_awarded"));

    click(QStringLiteral("lotteryPrizesOddsAction"));
    EXPECT_EQ(location(), resultLocation + QStringLiteral("/lottery-prizes-odds"));
    // Pops the prizes and odds route so the result screen's scan-another button can be clicked.
    AppRouter::instance().pop();
    click(QStringLiteral("lotteryScanAnother"));
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera"));
}

// Letters count in bijective base 26. 0 to 25 give A to Z, and 26 gives AA. The 26 one-letter and
// 676 two-letter names fill indices 0 to 701, so 701 is ZZ and 702 is AAA.
TEST(LotteryRowLetterTest, LettersGoOnPastTheSixteenthRow) {
    EXPECT_EQ(LotteryRowsViewModel::rowLetter(0), QStringLiteral("A"));
    EXPECT_EQ(LotteryRowsViewModel::rowLetter(15), QStringLiteral("P"));
    EXPECT_EQ(LotteryRowsViewModel::rowLetter(16), QStringLiteral("Q"));
    EXPECT_EQ(LotteryRowsViewModel::rowLetter(25), QStringLiteral("Z"));
    EXPECT_EQ(LotteryRowsViewModel::rowLetter(26), QStringLiteral("AA"));
    EXPECT_EQ(LotteryRowsViewModel::rowLetter(701), QStringLiteral("ZZ"));
    EXPECT_EQ(LotteryRowsViewModel::rowLetter(702), QStringLiteral("AAA"));
}

}  // namespace
