/*
 * Exercises the export services end to end against a share sheet that records each request and
 * reads the contents of the shared files. Each test builds codes with the text helper, runs an
 * export through DeviceIOExportService or the in-memory variant and waits for it. It then checks
 * the file names and bytes the sheet saw, the error log, and that this run's export folder is
 * empty afterwards. The fake clock fixes the date that goes into default names. The QPointer
 * context stands for the caller: once it is cleared, nothing may be shared.
 */
#include "domain/codes/barcode.h"
#include "domain/codes/text_code.h"
#include "fakes/fake_clock.h"
#include "fakes/reading_share_sheet.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/export/device_in_memory_export_service.h"
#include "infrastructure/export/device_io_export_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/files/app_folders.h"
#include "platform/files/run_folder.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Builds a QR text code whose creation and update dates are equal; the title defaults to none and
// the date to 1 March 2026 08:05:09.
std::shared_ptr<const CodeObject> text(const QString& id, const QString& content, std::optional<QString> title = {},
                                       DateTime created = DateTime::local(2026, 3, 1, 8, 5, 9)) {
    return std::make_shared<TextCode>(CodeObjectCommon{.id = Uuid(id),
                                                       .encodingType = EncodingType::qr,
                                                       .customTitle = std::move(title),
                                                       .creationDate = created,
                                                       .lastUpdateDate = created},
                                      content);
}

class DeviceExportServiceTest : public ::testing::Test {
protected:
    // Lists the files still in this run's export folder, hidden ones included; the tests expect it
    // empty once an export has finished, because shared files are deleted after sharing.
    QStringList leftovers() const {
        return QDir(RunFolder::current().subFolder(QStringLiteral("export"))).entryList(QDir::Files | QDir::Hidden);
    }
    // File names the sheet was given, taken from the keys of its recorded contents.
    QStringList sharedNames() const { return sheet->contents.keys(); }

    // Fixed on 5 March 2026, which gives the _2026_03_05 suffix of dated default names.
    test::ScopedFakeClock clock{DateTime::local(2026, 3, 5, 10, 30)};
    test::TempFolder folder;
    // Library and cache folders both resolve inside the temporary folder.
    std::shared_ptr<PlatformIOProvider> io = std::make_shared<PlatformIOProvider>(
        [this] { return folder.filePath(QStringLiteral("library")); },
        [this] { return folder.filePath(QStringLiteral("cache")); });
    std::shared_ptr<test::ReadingShareSheet> sheet = std::make_shared<test::ReadingShareSheet>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<DeviceCreateCodeObjectImageService> renderer = std::make_shared<DeviceCreateCodeObjectImageService>();
    DeviceIOExportService service{std::make_shared<DeviceShareAppService>(sheet), io, renderer, errorLog};
    QQuickItem anchor;
    // Guarded pointer to the anchor item; clearing it makes the caller look gone.
    QPointer<QQuickItem> context{&anchor};
};

// One titled code names the file after its title cut to 24 characters. Two untitled codes get the
// default stem plus the clock's date. An empty list with a batch title still shares an empty file,
// named after that title plus the date.
TEST_F(DeviceExportServiceTest, TextFilesAreNamedAfterTheOneTitleOrTheDayAndDeletedAfterSharing) {
    test::waitFor(service.exportTxt(context, {text(QStringLiteral("a"), QStringLiteral("x"),
                                                   QStringLiteral("A title of thirty characters!"))},
                                    std::nullopt));
    test::waitFor(service.exportTxt(context, {text(QStringLiteral("a"), QStringLiteral("first")),
                                              text(QStringLiteral("b"), QStringLiteral("=second"))},
                                    std::nullopt));
    test::waitFor(service.exportTxt(context, {}, QStringLiteral("Batch Scan")));
    EXPECT_EQ(sharedNames(), (QStringList{QStringLiteral("A title of thirty charac.txt"),
                                          QStringLiteral("Batch Scan_2026_03_05.txt"),
                                          QStringLiteral("Tivora_2026_03_05.txt")}));
    // Contents are joined by a blank line, and unlike CSV the leading = is written unchanged.
    EXPECT_EQ(sheet->contents[QStringLiteral("Tivora_2026_03_05.txt")], QByteArray("first\n\n=second"));
    EXPECT_EQ(sheet->contents[QStringLiteral("Batch Scan_2026_03_05.txt")], QByteArray());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// Each case shares one titled code and expects exactly one file name; the sheet is cleared each
// time so names from earlier cases don't pile up.
TEST_F(DeviceExportServiceTest, TitlesAreSanitisedBeforeTheyNameAFile) {
    // Path, reserved and control characters are dropped. ".." and "///" fall back to the default
    // stem with no date, while "../.." keeps its four dots. The 24-character cut counts UTF-16
    // units: in the emoji case 6 + 2 + 5 + 4 + 5 + 2 = 24 ends at "me".
    const struct {
        const char* title;
        const char* file;
    } cases[] = {
        {"a/b\\c:d*e?f\"g<h>i|j\x01k", "abcdefghijk.txt"},
        {"../..", ".....txt"},
        {"..", "Tivora.txt"},
        {"///", "Tivora.txt"},
        {"Grüße 😀 aus Köln und mehr", "Grüße 😀 aus Köln und me.txt"},
        // Cut at 24 characters right after a word: no blank before the extension.
        {"Just some plain text to share", "Just some plain text to.txt"},
        {"  padded  ", "padded.txt"},
        // Bidirectional controls would show another extension than the file has.
        {"https://example.com/\u202Efdp.exe", "httpsexample.comfdp.exe.txt"},
        {"\u2067invoice\u2069 \u202Bcod.scr\u202C\u202A\u202D\u2066\u2068", "invoice cod.scr.txt"},
    };
    for (const auto& c : cases) {
        sheet->contents.clear();
        test::waitFor(
            service.exportTxt(context, {text(QStringLiteral("a"), QStringLiteral("x"), QString::fromUtf8(c.title))},
                              std::nullopt));
        EXPECT_EQ(sharedNames(), QStringList{QString::fromUtf8(c.file)}) << c.title;
    }
}

// Seven codes give six rows, because the two "same" codes merge into one row with quantity 2,
// placed where the first stands and carrying its date. Cells holding commas, quotes or newlines
// are quoted with inner quotes doubled. Cells starting with = or - get a leading apostrophe,
// inside the quotes when quoting is needed. Dates read day-month-year with seconds, a barcode's
// type reads productBarcode, rows end in CRLF and the last has no line end.
TEST_F(DeviceExportServiceTest, CsvRowsCountDuplicatesQuoteWhereNeededAndGuardFormulas) {
    const CodeObjectList codes{
        text(QStringLiteral("1"), QStringLiteral("same"), {}, DateTime::local(2026, 3, 2, 14, 1, 2)),
        text(QStringLiteral("2"), QStringLiteral("a,b"), {}, DateTime::local(2026, 3, 1, 9)),
        text(QStringLiteral("3"), QStringLiteral("same"), {}, DateTime::local(2026, 3, 1, 9)),
        text(QStringLiteral("4"), QStringLiteral("say \"hi\"\nline two"), {}, DateTime::local(2026, 3, 1, 9)),
        text(QStringLiteral("5"), QStringLiteral("=HYPERLINK(\"x\")"), {}, DateTime::local(2026, 3, 1, 9)),
        text(QStringLiteral("6"), QStringLiteral("-2+3"), {}, DateTime::local(2026, 3, 1, 9)),
        std::make_shared<Barcode>(CodeObjectCommon{.id = Uuid(QStringLiteral("7")),
                                                   .encodingType = EncodingType::barcode,
                                                   .creationDate = DateTime::local(2026, 3, 1, 9),
                                                   .lastUpdateDate = DateTime::local(2026, 3, 1, 9)},
                                  BarcodeType::ean13, QStringLiteral("4006381333931")),
    };
    // The column titles form the header row in the order given.
    test::waitFor(service.exportCsv(context, codes, std::nullopt,
                                    {QStringLiteral("Date"), QStringLiteral("Quantity"), QStringLiteral("Content"),
                                     QStringLiteral("Type")}));
    ASSERT_EQ(sharedNames(), QStringList{QStringLiteral("Tivora_2026_03_05.csv")});
    EXPECT_EQ(QString::fromUtf8(sheet->contents.first()),
              QStringLiteral("Date,Quantity,Content,Type\r\n"
                             "02-03-2026 14:01:02,2,same,text\r\n"
                             "01-03-2026 09:00:00,1,\"a,b\",text\r\n"
                             "01-03-2026 09:00:00,1,\"say \"\"hi\"\"\nline two\",text\r\n"
                             "01-03-2026 09:00:00,1,\"'=HYPERLINK(\"\"x\"\")\",text\r\n"
                             "01-03-2026 09:00:00,1,'-2+3,text\r\n"
                             "01-03-2026 09:00:00,1,4006381333931,productBarcode"));
    EXPECT_TRUE(leftovers().isEmpty());
}

// Each message gets one row, where its first code stands, counting every code that holds it.
TEST_F(DeviceExportServiceTest, TheCsvCountsTheCodesOfEachMessage) {
    const struct {
        const char* name;
        QStringList messages;
        QStringList rows;
    } cases[] = {
        {"one code", {QStringLiteral("a")}, {QStringLiteral("1,a")}},
        {"all alike", {QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")}, {QStringLiteral("3,a")}},
        {"interleaved",
         {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a"),
          QStringLiteral("b")},
         {QStringLiteral("3,b"), QStringLiteral("2,a"), QStringLiteral("1,c")}},
        {"case apart", {QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("A")},
         {QStringLiteral("2,A"), QStringLiteral("1,a")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CodeObjectList codes;
        // Ids are the running index, so every code is distinct and only the content decides
        // grouping, compared case-sensitively as "case apart" shows.
        for (const QString& message : c.messages)
            codes << text(QString::number(codes.size()), message);
        sheet->contents.clear();
        test::waitFor(service.exportCsv(context, codes, std::nullopt, {QStringLiteral("Quantity")}));
        QStringList rows = QString::fromUtf8(sheet->contents.first()).split(QStringLiteral("\r\n"));
        // takeFirst removes the header so that only data rows are compared.
        ASSERT_EQ(rows.takeFirst(), QStringLiteral("Quantity"));
        // The date column is the same for every code here.
        for (QString& row : rows)
            row = row.section(QLatin1Char(','), 1, 2);
        EXPECT_EQ(rows, c.rows);
    }
}

// The files are written before the sheet opens, which is when the caller is told so.
TEST_F(DeviceExportServiceTest, TheCallerIsToldOfTheWrittenFilesBeforeTheSheetOpens) {
    const CodeObjectList codes{text(QStringLiteral("1"), QStringLiteral("one")), text(QStringLiteral("2"), QStringLiteral("two"))};
    // Repeats the check for text, CSV and image export, chosen by the format index.
    for (int format = 0; format < 3; ++format) {
        SCOPED_TRACE(format);
        sheet->requests.clear();
        // -1 means the callback never ran; 0 means it ran before any share request existed.
        qsizetype sheetsWhenWritten = -1;
        const auto written = [&] { sheetsWhenWritten = sheet->requests.size(); };
        test::waitFor(format == 0   ? service.exportTxt(context, codes, std::nullopt, written)
                      : format == 1 ? service.exportCsv(context, codes, std::nullopt, {}, written)
                                    : service.exportImage(context, codes, written));
        EXPECT_EQ(sheetsWhenWritten, 0);
        EXPECT_EQ(sheet->requests.size(), 1);
    }
}

// Three codes titled Shop become Shop, Shop_1 and Shop_2. The first 300-character title is cut to
// 24 characters, while its numbered twin keeps 248 so that with "_1.jpeg" the name is 255 UTF-8
// bytes. The untitled EAN-13 barcode is named after its content "12". Its drawing fails, which
// logs one error and shares the placeholder image under that name.
TEST_F(DeviceExportServiceTest, ImagesAreNumberedByTitleAndAFailedDrawingLeavesThePlaceholder) {
    const QString longTitle(300, QLatin1Char('t'));
    const CodeObjectList codes{
        text(QStringLiteral("1"), QStringLiteral("one"), QStringLiteral("Shop")),
        text(QStringLiteral("2"), QStringLiteral("two"), QStringLiteral("Shop")),
        text(QStringLiteral("3"), QStringLiteral("three"), QStringLiteral("Shop")),
        text(QStringLiteral("4"), QStringLiteral("four"), longTitle),
        text(QStringLiteral("5"), QStringLiteral("five"), longTitle),
        std::make_shared<Barcode>(CodeObjectCommon{.id = Uuid(QStringLiteral("6")),
                                                   .encodingType = EncodingType::barcode,
                                                   .creationDate = DateTime::local(2026, 3, 1, 9),
                                                   .lastUpdateDate = DateTime::local(2026, 3, 1, 9)},
                                  BarcodeType::ean13, QStringLiteral("12")),
    };
    test::waitFor(service.exportImage(context, codes));
    ASSERT_EQ(sheet->requests.size(), 1);
    const QString numbered = QString(248, QLatin1Char('t')) + QStringLiteral("_1.jpeg");
    EXPECT_EQ(sharedNames(),
              (QStringList{QStringLiteral("12.jpeg"), QStringLiteral("Shop.jpeg"), QStringLiteral("Shop_1.jpeg"),
                           QStringLiteral("Shop_2.jpeg"), QString(24, QLatin1Char('t')) + QStringLiteral(".jpeg"),
                           numbered}));
    EXPECT_EQ(numbered.toUtf8().size(), 255);
    // A code that was drawn yields bytes that QImage can decode.
    EXPECT_FALSE(QImage::fromData(sheet->contents[QStringLiteral("Shop_1.jpeg")]).isNull());
    EXPECT_EQ(sheet->contents[QStringLiteral("12.jpeg")], DeviceExportService::placeholderImage());
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("Can't generate codeObject image")));
    EXPECT_TRUE(leftovers().isEmpty());
}

// After the repository has stored a code's image, the in-memory service must share exactly the
// bytes of that stored file, under the title's name.
TEST_F(DeviceExportServiceTest, TheInMemoryVariantCopiesTheTemporaryImage) {
    const auto code = text(QStringLiteral("kept"), QStringLiteral("x"), QStringLiteral("Kept"));
    TempImageCodeObjectRepository images(io, renderer);
    test::waitFor(images.saveIO(code));
    DeviceInMemoryExportService memory{std::make_shared<DeviceShareAppService>(sheet), io, renderer, errorLog};
    test::waitFor(memory.exportImage(context, {code}));
    QFile stored(TempImageCodeObjectRepository::getPath(*io, code->id()));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheet->contents[QStringLiteral("Kept.jpeg")], stored.readAll());
}

// With the caller gone, CSV, image and link sharing each open no sheet, yet any written files are
// still removed.
TEST_F(DeviceExportServiceTest, NothingIsSharedWhenTheCallerIsGoneAndTheFilesAreDeletedAllTheSame) {
    context.clear();
    test::waitFor(service.exportCsv(context, {text(QStringLiteral("a"), QStringLiteral("x"))}, std::nullopt, {}));
    test::waitFor(service.exportImage(context, {text(QStringLiteral("a"), QStringLiteral("x"))}));
    test::waitFor(service.shareUrlWithText(context, QStringLiteral("t"), QStringLiteral("https://example.com")));
    EXPECT_TRUE(sheet->requests.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

// A second instance starts, and cleans up after ended runs, while this run's sheet is open.
class SheetOpenWhileAnotherInstanceStarts : public test::ReadingShareSheet {
public:
    // Runs another instance's leftover cleanup while the sheet is showing, then reads the files as
    // the plain recording sheet does; the export's file must survive that cleanup to be read as
    // "kept".
    QCoro::Task<ShareOutcome> present(ShareRequest request) override {
        AppFolders::removeLeftovers();
        co_return co_await ReadingShareSheet::present(std::move(request));
    }
};

// Passes only if removeLeftovers spares the files of a sheet that is still open and the export
// still deletes them itself once sharing ends.
TEST_F(DeviceExportServiceTest, AnotherInstancesStartLeavesTheFilesOfAnOpenSheetAlone) {
    auto cleaningSheet = std::make_shared<SheetOpenWhileAnotherInstanceStarts>();
    DeviceIOExportService exporting{std::make_shared<DeviceShareAppService>(cleaningSheet), io, renderer, errorLog};
    test::waitFor(exporting.exportTxt(context, {text(QStringLiteral("a"), QStringLiteral("kept"), QStringLiteral("Open"))},
                                      std::nullopt));
    EXPECT_EQ(cleaningSheet->contents[QStringLiteral("Open.txt")], QByteArray("kept"));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// With text, the text becomes the subject and precedes the link on its own line; with empty text
// there is no subject and the link alone is the body.
TEST_F(DeviceExportServiceTest, ALinkIsSharedWithItsTextAsSubjectOrAloneWithoutOne) {
    test::waitFor(service.shareUrlWithText(context, QStringLiteral("Hazelnut spread"), QStringLiteral("https://s.example/1")));
    test::waitFor(service.shareUrlWithText(context, QString(), QStringLiteral("https://s.example/2")));
    ASSERT_EQ(sheet->requests.size(), 2);
    EXPECT_EQ(sheet->requests[0].subject, QStringLiteral("Hazelnut spread"));
    EXPECT_EQ(sheet->requests[0].text, QStringLiteral("Hazelnut spread\nhttps://s.example/1"));
    EXPECT_FALSE(sheet->requests[1].subject.has_value());
    EXPECT_EQ(sheet->requests[1].text, QStringLiteral("https://s.example/2"));
}

}  // namespace
