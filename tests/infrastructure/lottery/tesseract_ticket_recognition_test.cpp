/*
 * Runs the scanner service on the real Tesseract recogniser over rendered tickets written to a
 * temporary folder. Clean renders must give their exact ticket. Each photo-like variant must give
 * the right game and, counted by compareNumbers, no fewer right and no more wrong numbers than its
 * entry in today. Further tests check that line corners come in the file's own pixels, and how
 * unreadable, missing and drawing files are handled.
 */
#include "fakes/fake_clock.h"
#include "domain/lottery/unreadable_ticket_picture.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"
#include "infrastructure/lottery/tesseract_text_recognizer.h"
#include "infrastructure/lottery/ticket_pictures.h"
#include "support/named_files.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// What recognition reads of each variant today: more wrong numbers or fewer right ones is a
// step back.
struct Reading {
    const char* ticket;
    const char* variant;
    int right;
    int wrong;
};

// Keyed by the names in printedTickets and pictureVariants; a new ticket or variant needs an entry
// here, or the comparison test fails.
const Reading today[] = {
    {"megamillions", "clean", 18, 0},
    {"megamillions", "rotated +3", 18, 0},
    {"megamillions", "rotated -3", 18, 0},
    {"megamillions", "rotated 6", 11, 1},
    {"megamillions", "box-blurred twice", 18, 0},
    {"megamillions", "noise 25", 18, 0},
    {"megamillions", "jpeg 30", 18, 0},
    {"megamillions", "tilt 4%", 18, 0},
    {"megamillions", "light to 55%", 18, 0},
    {"megamillions", "all at once", 14, 2},
    {"megamillions", "12 megapixels", 12, 0},
    {"megamillions", "exif 90", 18, 0},
    {"powerball", "clean", 12, 0},
    {"powerball", "rotated +3", 12, 0},
    {"powerball", "rotated -3", 12, 0},
    {"powerball", "rotated 6", 7, 2},
    {"powerball", "box-blurred twice", 12, 0},
    {"powerball", "noise 25", 12, 0},
    {"powerball", "jpeg 30", 12, 0},
    {"powerball", "tilt 4%", 12, 0},
    {"powerball", "light to 55%", 12, 0},
    {"powerball", "all at once", 12, 0},
    {"powerball", "12 megapixels", 12, 0},
    {"powerball", "exif 90", 12, 0},
};

class TesseractTicketRecognitionTest : public ::testing::Test {
protected:
    std::optional<LotteryTicket> scan(const QString& path) {
        MlKitLotteryTicketScannerService service([] { return std::make_unique<TesseractTextRecognizer>(); }, errorLog);
        // Recognition of real pictures is awaited for up to 60 seconds.
        return test::waitFor(service.scanLotteryTicket(path), std::chrono::seconds(60));
    }

    QString write(const test::PrintedTicket& ticket, const test::PictureVariant& variant) {
        // For example "megamillions jpeg 30.jpg": the ticket and variant names, with the variant's
        // extension so the name matches the format it writes.
        const QString path = folder.filePath(QStringLiteral("%1 %2.%3").arg(ticket.name, variant.name, variant.extension));
        variant.write(test::renderTicket(ticket), path);
        return path;
    }

    // Fixed clock, so two-digit years on the printed dates are placed the same way on every run.
    test::ScopedFakeClock clock{DateTime::local(2026, 1, 15, 10, 30)};
    test::TempFolder folder;
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
};

TEST_F(TesseractTicketRecognitionTest, CleanRendersGiveTheirExactTicket) {
    // The first variant is the plain PNG of the render.
    const test::PictureVariant clean = test::pictureVariants().first();
    for (const test::PrintedTicket& ticket : test::printedTickets()) {
        const auto read = scan(write(ticket, clean));
        ASSERT_TRUE(read) << ticket.name;
        EXPECT_EQ(*read, ticket.expected) << read->toString().toStdString();
    }
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(TesseractTicketRecognitionTest, EachVariantGivesItsGameAndReadsNoWorseThanToday) {
    for (const test::PrintedTicket& ticket : test::printedTickets()) {
        for (const test::PictureVariant& variant : test::pictureVariants()) {
            const auto read = scan(write(ticket, variant));
            // A scan giving none counts zero of each, leaving the game check below to fail it.
            const test::NumbersRead count = test::compareNumbers(ticket.expected, read);
            const std::string name = std::string(ticket.name) + " " + variant.name + ": " +
                                     (read ? read->toString().toStdString() : std::string("none"));
            EXPECT_TRUE(read && read->type() == ticket.expected.type()) << name;
            const auto known = std::find_if(std::begin(today), std::end(today), [&](const Reading& reading) {
                return QLatin1String(reading.ticket) == QLatin1String(ticket.name) &&
                       QLatin1String(reading.variant) == QLatin1String(variant.name);
            });
            // An unrecorded pair fails and prints its counts so they can be entered in today.
            if (known == std::end(today)) {
                ADD_FAILURE() << name << "\nhas no reading recorded: " << count.right << " right, " << count.wrong << " wrong";
                continue;
            }
            // These are only bounds, so reading better than recorded passes.
            EXPECT_GE(count.right, known->right) << name;
            EXPECT_LE(count.wrong, known->wrong) << name;
        }
    }
}

TEST_F(TesseractTicketRecognitionTest, LineCornersAreInTheFilesPixels) {
    const test::PrintedTicket ticket = test::printedTickets().first();
    const QImage clean = test::renderTicket(ticket);
    const QString path = folder.filePath(QStringLiteral("large.jpg"));
    test::twelveMegapixels(clean).save(path, "JPEG", 92);
    // The recogniser is called directly, so its corner points are seen before the scanner service
    // rebuilds lines.
    const auto blocks = test::waitFor(TesseractTextRecognizer().processImage(path), std::chrono::seconds(60));
    std::optional<RecognizedTextLine> title;
    for (const RecognizedTextBlock& block : blocks) {
        for (const RecognizedTextLine& line : block.lines) {
            EXPECT_FALSE(line.text.isEmpty());
            // Only the first line read as the whole title is kept.
            if (line.text == QStringLiteral("MEGA MILLIONS") && !title)
                title = line;
        }
    }
    ASSERT_TRUE(title);
    const RecognizedTextLine& first = *title;
    // Where twelveMegapixels() puts the first line's left edge and its top.
    const double scale = 2600.0 / clean.height();
    const double left = (4000 - clean.width() * scale) / 2 + 80 * scale;
    const double top = 200 + 107 * scale;
    EXPECT_NEAR(first.cornerPoints[0].x(), left, 12 * scale);
    EXPECT_NEAR(first.cornerPoints[0].y(), top, 12 * scale);
    // The corners must form an upright box wider than 300 scaled pixels, not a point or a single
    // letter.
    EXPECT_EQ(first.cornerPoints[1].y(), first.cornerPoints[0].y());
    EXPECT_EQ(first.cornerPoints[3].x(), first.cornerPoints[0].x());
    EXPECT_GT(first.cornerPoints[2].x(), first.cornerPoints[0].x() + 300 * scale);
}

// A file that holds no picture is passed on for the user to be told, not logged here; one that is
// gone is logged and gives none.
TEST_F(TesseractTicketRecognitionTest, AFileThatHoldsNoPictureIsPassedOnAndAMissingOneGivesNone) {
    // Text bytes under a .jpg name make the scan throw UnreadableTicketPicture for the caller to
    // report.
    QFile broken(folder.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_THROW(scan(broken.fileName()), UnreadableTicketPicture);
    // A missing file is the one error logged, as checked at the end.
    EXPECT_EQ(scan(folder.filePath(QStringLiteral("missing.png"))), std::nullopt);
    // A photo is read only as the raster kind it begins as: nothing a drawing names is opened.
    const test::NamedPipe pipe(folder.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.isCreated());
    QFile drawing(folder.filePath(QStringLiteral("drawing.jpg")));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.write(test::svgNaming(folder.filePath(QStringLiteral("pipe"))));
    drawing.close();
    // Refused like the text file, and not logged.
    EXPECT_THROW(scan(drawing.fileName()), UnreadableTicketPicture);
    EXPECT_FALSE(pipe.wasOpened());
    EXPECT_EQ(errorLog->errors.size(), 1);
}

}  // namespace
