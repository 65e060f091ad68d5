/*
 * Tests the lottery exception screen by showing it with each exception type, with or without a
 * ticket, then checking its texts, which parts show, its primary button's label, its sizes at
 * several window heights and where its buttons lead. showException goes to the camera route first,
 * so the exception screen sits above the camera, and leaving it, by a button or by popping, lands
 * there.
 */
#include "lottery_screen_fixture.h"
#include "ui/lottery/lottery_exception_screen_params.h"
#include "ui/lottery/lottery_form_screen_params.h"

namespace {

// The exception screen's route under the camera route.
const QString exceptionLocation = QStringLiteral("/lottery-camera/lottery-exception-screen");

class LotteryExceptionScreenTest : public test::LotteryScreenFixture {
protected:
    // Defaults to a 390 × 844 window. The params travel as a QVariant and reach the screen as the
    // router's "extra".
    bool showException(LotteryExceptionType type, std::optional<LotteryTicket> ticket, QSize size = QSize(390, 844)) {
        AppRouter::instance().go(QStringLiteral("/lottery-camera"));
        return show(exceptionLocation, QVariant::fromValue(LotteryExceptionScreenParams{.type = type, .ticket = std::move(ticket)}),
                    size);
    }
    // Expects the named item to exist.
    double heightOf(const QString& name) const { return item(name)->height(); }
};

TEST_F(LotteryExceptionScreenTest, AnUnreadablePhotoOffersTryAgainAndManualEntryAtBothSizes) {
    // The layout shrinks at 667 and below. 668 is the first height above that bound, so both sides
    // of it are checked, along with the default 844.
    for (const int height : {844, 668, 667}) {
        SCOPED_TRACE(height);
        ASSERT_TRUE(showException(LotteryExceptionType::ticketNotFound, std::nullopt, QSize(390, height)));
        const bool small = height <= 667;
        EXPECT_EQ(textOf(QStringLiteral("lotteryExceptionTitle")), QStringLiteral("Ticket Not Found"));
        EXPECT_TRUE(textOf(QStringLiteral("lotteryExceptionText")).startsWith(QStringLiteral("We couldn't retrieve")));
        EXPECT_FALSE(shown(QStringLiteral("lotteryExceptionTicketBox")));
        EXPECT_FALSE(shown(QStringLiteral("lotteryExceptionDisclaimer")));
        EXPECT_EQ(item(QStringLiteral("lotteryExceptionPrimary"))->property("label").toString(), QStringLiteral("Try again"));
        EXPECT_TRUE(shown(QStringLiteral("lotteryEnterManually")));
        // For example, at 667 the image is 100 high with a 32 gap, and at 668 it is 120 with 56.
        EXPECT_EQ(heightOf(QStringLiteral("lotteryExceptionImage")), small ? 100 : 120);
        EXPECT_EQ(heightOf(QStringLiteral("lotteryExceptionImageGap")), small ? 32 : 56);
        EXPECT_EQ(heightOf(QStringLiteral("lotteryExceptionButtonGap")), small ? 12 : 16);
        if (height == 667)
            saveScreenshots(QStringLiteral("exception_not_found_667"));
        else if (height == 844)
            saveScreenshots(QStringLiteral("exception_not_found"));
    }
}

TEST_F(LotteryExceptionScreenTest, NoDrawAndNoResultYetShowTheTicketBoxAndScanAnother) {
    // Any ticket works here; only its game and date are shown.
    const LotteryTicket powerball(LotteryTicketType::powerball, DateTime::local(2026, 1, 14), {LotteryTicketRow({1, 2, 3, 4, 5}, 6)});
    ASSERT_TRUE(showException(LotteryExceptionType::noDrawOnDate, powerball));
    EXPECT_EQ(textOf(QStringLiteral("lotteryExceptionTitle")), QStringLiteral("There was no draw on this date"));
    EXPECT_FALSE(shown(QStringLiteral("lotteryExceptionSubtitle")));
    EXPECT_TRUE(shown(QStringLiteral("lotteryExceptionTicketBox")));
    EXPECT_EQ(textOf(QStringLiteral("lotteryExceptionGame")), QStringLiteral("Powerball"));
    // The date shows as M/d/yyyy, so 14 January 2026 reads 1/14/2026.
    EXPECT_EQ(textOf(QStringLiteral("lotteryExceptionDate")), QStringLiteral("1/14/2026"));
    EXPECT_TRUE(shown(QStringLiteral("lotteryExceptionDisclaimer")));
    EXPECT_EQ(item(QStringLiteral("lotteryExceptionPrimary"))->property("label").toString(), QStringLiteral("Scan another ticket"));
    EXPECT_FALSE(shown(QStringLiteral("lotteryEnterManually")));
    saveScreenshots(QStringLiteral("exception_no_draw"));

    // Showing again on the same fixture swaps the type while keeping the same ticket.
    ASSERT_TRUE(showException(LotteryExceptionType::noResultsYet, powerball));
    EXPECT_EQ(textOf(QStringLiteral("lotteryExceptionTitle")), QStringLiteral("We don't have the result yet"));
    EXPECT_EQ(textOf(QStringLiteral("lotteryExceptionSubtitle")), QStringLiteral("Please try again later!"));
    saveScreenshots(QStringLiteral("exception_no_result_yet"));
    // The primary button returns to the camera rather than pushing anything.
    click(QStringLiteral("lotteryExceptionPrimary"));
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera"));
}

TEST_F(LotteryExceptionScreenTest, EnterManuallyReplacesTheScreenWithAnEmptyManualFormAndBackIsTheCamera) {
    ASSERT_TRUE(showException(LotteryExceptionType::ticketNotFound, std::nullopt));
    click(QStringLiteral("lotteryEnterManually"));
    // The form takes the exception screen's place: the stack is the camera, then the form, with no
    // exception screen between them.
    EXPECT_EQ(shellLocations(), (QStringList{"/lottery-camera", "/lottery-camera/lottery-form-screen"}));
    const auto params =
        AppRouter::instance().shellPages().last().toMap().value(QStringLiteral("extra")).value<LotteryFormScreenParams>();
    EXPECT_TRUE(params.isManualEntry);
    EXPECT_EQ(params.ticket, LotteryTicket::empty());
    AppRouter::instance().pop();
    EXPECT_EQ(location(), QStringLiteral("/lottery-camera"));
}

}  // namespace
