/*
 * Feeds the scanner service set text blocks through a fake recogniser and checks the game, draw
 * date and rows it makes of them. Each scan builds a fresh service, waits for its result and
 * requires every fake it made to be gone. The clock stays at scanStart, which becomes the draw
 * date when none is read.
 */
#include "domain/lottery/text_recognizer.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Numbers = QList<std::optional<int>>;

// The cases expect this moment as the draw date of any ticket without a valid date.
const DateTime scanStart = DateTime::local(2026, 1, 15, 10, 30);

// A line of the given text whose top-left corner is at (x, y), 20 pixels high.
RecognizedTextLine line(const QString& text, int x, int y) {
    // Corners run clockwise from the top-left, and each line is 300 pixels wide.
    return {text, {QPoint(x, y), QPoint(x + 300, y), QPoint(x + 300, y + 20), QPoint(x, y + 20)}};
}

// One block of lines, each below the one before.
QList<RecognizedTextBlock> stacked(const QStringList& texts) {
    RecognizedTextBlock block;
    for (qsizetype i = 0; i < texts.size(); ++i)
        block.lines.append(line(texts[i], 10, static_cast<int>(40 * i)));
    return {block};
}

// Answers the blocks it is given, or fails; counts the recognisers that are still open.
class FakeRecognizer : public TextRecognizer {
public:
    // open is the fixture's counter, raised here and lowered on destruction, so it tracks the
    // fakes still alive.
    FakeRecognizer(QList<RecognizedTextBlock> blocks, bool fails, int& open)
        : blocks_(std::move(blocks)), fails_(fails), open_(open) {
        ++open_;
    }
    ~FakeRecognizer() override { --open_; }

    // As this is a coroutine, the throw is kept in the task and meets the service when it awaits
    // the result.
    QCoro::Task<QList<RecognizedTextBlock>> processImage(QString) override {
        if (fails_)
            throw std::runtime_error("the recogniser failed");
        co_return blocks_;
    }

private:
    QList<RecognizedTextBlock> blocks_;
    bool fails_;
    int& open_;
};

class MlKitLotteryTicketScannerServiceTest : public ::testing::Test {
protected:
    std::optional<LotteryTicket> scan(QList<RecognizedTextBlock> blocks, bool fails = false) {
        MlKitLotteryTicketScannerService service(
            [&] { return std::make_unique<FakeRecognizer>(blocks, fails, openRecognizers); }, errorLog);
        auto ticket = test::waitFor(service.scanLotteryTicket(QStringLiteral("/tickets/1.jpg")));
        // Zero proves the service destroyed each recogniser it made, on failure too.
        EXPECT_EQ(openRecognizers, 0);
        return ticket;
    }

    std::optional<LotteryTicket> scan(const QStringList& texts) { return scan(stacked(texts)); }

    test::ScopedFakeClock clock{scanStart};
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    int openRecognizers = 0;
};

TEST_F(MlKitLotteryTicketScannerServiceTest, ReadsGameDateAndRows) {
    struct Case {
        const char* name;
        QStringList lines;
        std::optional<LotteryTicket> ticket;
    };
    const auto mega = [](DateTime date, QList<LotteryTicketRow> rows) {
        return LotteryTicket(LotteryTicketType::megamillions, date, std::move(rows));
    };
    const DateTime march9 = DateTime::local(2024, 3, 9);
    const LotteryTicketRow full({5, 12, 23, 45, 67}, 8);
    // Without a title the game is megamillions. O and G followed by digits read as 0 and 6, so G7
    // is 67, while 1O gives no number. A six-digit group splits into 30, 55 and 61, and groups
    // past six and a leading row number are dropped. A first row holding a single number makes the
    // whole scan none.
    const QList<Case> cases{
        {"the printed ticket", {"MEGA MILLIONS", "A. 05 12 23 45 67 MB 08", "SAT MAR09 24"}, mega(march9, {full})},
        {"misread O and G", {"B O5 12 23 45 G7 O8"}, mega(scanStart, {full})},
        {"an O with no digits after it stays", {"A 05 12 1O"}, mega(scanStart, {LotteryTicketRow({5, 12}, {})})},
        {"four-digit groups", {"A 0512 2345 6708"}, mega(scanStart, {full})},
        {"a six-digit group is cut into pairs", {"C. 03 04 305561 MB 24"},
         mega(scanStart, {LotteryTicketRow({3, 4, 30, 55, 61}, 24)})},
        {"a short row", {"A 05 12 23"}, mega(scanStart, {LotteryTicketRow({5, 12, 23}, {})})},
        {"more than six groups", {"A 05 12 23 45 67 08 99"}, mega(scanStart, {full})},
        {"a numbered row", {"1 05 12 23 45 67 08"}, mega(scanStart, {full})},
        {"every row in order", {"A. 05 12 23 45 67 MB 08", "noise", "B. 01 02 03 04 05 MB 06"},
         mega(scanStart, {full, LotteryTicketRow({1, 2, 3, 4, 5}, 6)})},
        {"one number in the first row", {"A 05 MB", "B 01 02 03 04 05 06"}, std::nullopt},
        {"no row", {"MEGA MILLIONS", "SAT MAR09 24", "$2.00 TKT 0123-4567"}, std::nullopt},
        {"the later of two dates", {"03/01/24", "SAT MAR09 24", "A 05 12"}, mega(march9, {LotteryTicketRow({5, 12}, {})})},
        {"the Mega expression first", {"POWER PLAY", "MEGA", "A 05 12"},
         mega(scanStart, {LotteryTicketRow({5, 12}, {})})},
        {"Powerball", {"POWERBALL", "A 05 12"},
         LotteryTicket(LotteryTicketType::powerball, scanStart, {LotteryTicketRow({5, 12}, {})})},
        {"power as part of a word is no game", {"POWERFUL", "A 05 12"}, mega(scanStart, {LotteryTicketRow({5, 12}, {})})},
    };
    for (const Case& c : cases) {
        const auto ticket = scan(c.lines);
        // Prints the case name and what was read, or none, to tell failing cases apart.
        EXPECT_EQ(ticket, c.ticket) << c.name << ": " << (ticket ? ticket->toString().toStdString() : "none");
    }
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(MlKitLotteryTicketScannerServiceTest, ReadsEachDateFormatWithinTheYearWindow) {
    // Two-digit years take the century that keeps the date no more than 20 years past now:
    // 01/01/46 is 2046, but 06/01/46 lies past 15 January 2046 and becomes 1946. Four-digit years
    // stand as written, even 0024. Days that do not exist, such as 31 April or month 13, leave
    // scanStart.
    const QList<std::pair<QString, DateTime>> cases{
        {"03/09/24", DateTime::local(2024, 3, 9)},
        {"03/09/2024", DateTime::local(2024, 3, 9)},
        {"SAT MAR09 24", DateTime::local(2024, 3, 9)},
        {"SAT MAR 09 24", DateTime::local(2024, 3, 9)},
        {"SAT MAR 09 2024", DateTime::local(2024, 3, 9)},
        {"SAT MAR09 2024", DateTime::local(2024, 3, 9)},
        {"MAR 09 2024", DateTime::local(2024, 3, 9)},
        {"sat mar09 24", DateTime::local(2024, 3, 9)},
        {"MON MAR09 24", DateTime::local(2024, 3, 9)},   // the weekday is not compared
        {"WED MAR 06 24", DateTime::local(2024, 3, 6)},  // a two-digit year under "MMM dd yyyy"
        {"04/30/24", DateTime::local(2024, 4, 30)},
        {"04/31/24", scanStart},
        {"APR 31 2024", scanStart},
        {"13/01/24", scanStart},
        {"01/01/46", DateTime::local(2046, 1, 1)},  // 20 years ahead of 15 January 2026
        {"06/01/46", DateTime::local(1946, 6, 1)},
        {"01/01/50", DateTime::local(1950, 1, 1)},
        {"01/01/0024", DateTime::local(24, 1, 1)},
    };
    for (const auto& [date, expected] : cases) {
        const auto ticket = scan(QStringList{date, "A 05 12"});
        ASSERT_TRUE(ticket) << date.toStdString();
        EXPECT_EQ(ticket->drawDate(), expected) << date.toStdString() << " read as " << ticket->drawDate().toIso8601String().toStdString();
    }
}

TEST_F(MlKitLotteryTicketScannerServiceTest, RebuildsPrintedLinesFromTheirCorners) {
    // Blocks arrive out of order, and row A's right half, 4 pixels lower than its left half, must
    // rejoin it in reading order.
    const RecognizedTextBlock right{{line("23 45 67 08", 200, 104)}};
    const RecognizedTextBlock left{{line("A 05 12", 10, 100), line("MEGA", 10, 140)}};
    // 12 pixels apart at the top, level at the bottom.
    const RecognizedTextBlock taller{
        {line("C", 10, 300), {"01 02 03 04 05 06", {QPoint(100, 288), QPoint(400, 288), QPoint(400, 320), QPoint(100, 320)}}}};
    // 10 pixels apart at the top and at the bottom.
    const RecognizedTextBlock apart{{line("D 07 08", 10, 350), line("09 10", 200, 360)}};
    // C joins its numbers despite the 12-pixel gap at the top, while 09 10, 10 pixels lower than D
    // at top and bottom, stays apart and adds no row.
    const auto ticket = scan({right, left, taller, apart});
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->rows(), (QList<LotteryTicketRow>{LotteryTicketRow({5, 12, 23, 45, 67}, 8),
                                                       LotteryTicketRow({1, 2, 3, 4, 5}, 6), LotteryTicketRow({7, 8}, {})}));
}

TEST_F(MlKitLotteryTicketScannerServiceTest, AFailingRecogniserIsLoggedAndGivesNone) {
    // The service catches the recogniser's exception: one error is logged and none is returned.
    EXPECT_EQ(scan(stacked({"A 05 12 23 45 67 08"}), true), std::nullopt);
    EXPECT_EQ(errorLog->errors.size(), 1);
}

}  // namespace
