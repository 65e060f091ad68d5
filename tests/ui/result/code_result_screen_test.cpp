/*
 * Tests the code result screen and the helpers it uses. The helper tests cover how
 * ResultContentsChoice refuses unknown view kinds, how ResultBoxRows pairs fields into entries,
 * and the tap targets and clipboard text of ResultBox. The ResultScreenTest fixture tests open the
 * real screen with a CodeResultParams built from the record scan returns and its view. They then
 * act on QML items found by object name. They check what is shown, the clipboard, toasts, logged
 * analytics events, the stored favourite and the model's navigation and pop signals. Some tests
 * swap a service in the locator and rebuild the container before opening the screen.
 */
#include "application/result/colour_sheet_opener.h"
#include "infrastructure/storage/record_image_cache.h"
#include "result_screen_fixture.h"
#include "ui/codes/view_bidimensional_code.h"
#include "ui/codes/view_text_code.h"
#include "ui/flows/drawn_check.h"
#include "ui/export/code_object_options_modal.h"
#include "ui/result/code_result_screen_model.h"
#include "ui/result/result_contents.h"
#include "ui/result/image_detail_params.h"
#include "ui/utilities/bounded_text.h"
#include "ui/result/result_box_rows.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/screen_dialogs.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSignalSpy>

namespace {

using test::ResultScreenTest;

// A vCard with three TEL lines, which the screen gathers into one multi-value box, and a URL
// without a scheme, which gains https when tapped. The layout test expects six entries from these
// fields.
const QString vCardText = QStringLiteral(
    "BEGIN:VCARD\nVERSION:3.0\nN:Doe;John\nTEL:+15551234\nTEL:+15559876\nTEL:+15550000\nEMAIL:john@example.com\n"
    "URL:example.com\nORG:Acme\nTITLE:Boss\nNICKNAME:JD\nEND:VCARD");

// A depth-first search over visual childItems, not QObject children. It returns the first item
// with the given objectName, or nullptr for a null start or no match. Each child's subtree is
// searched before its next sibling, so a name used twice resolves to the earlier branch.
QQuickItem* descendant(QQuickItem* item, const QString& objectName) {
    if (!item)
        return nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = descendant(child, objectName))
            return found;
    }
    return nullptr;
}

// An item counts as shown only when it is visible and has a non-zero width and height. A visible
// item laid out to zero size is treated as hidden.
bool shown(QQuickItem* item) {
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// A ColourSheetOpener that opens nothing. It records each requested id as a string and keeps the
// changed callback, so a test can later run it as if the colour had been edited.
class RecordingColourSheet : public ColourSheetOpener {
public:
    void open(Uuid id, CodeObjectDataSource, std::function<void()> changed) override {
        opened << id.value();
        onChanged = std::move(changed);
    }
    QStringList opened;
    std::function<void()> onChanged;
};

// A view record of no kind the result screen knows.
class OtherView : public ViewCodeObjectType<OtherView, ViewCodeObject> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;
};

TEST(ResultContentsTest, AViewRecordOfAnotherKindIsRefused) {
    // The record has a generated id, but its type is one the result screen was not written for.
    const auto other = std::make_shared<const OtherView>(ViewCodeObjectHeader{.id = Uuid::generate()});
    // choose must throw std::invalid_argument with exactly this message. If it returns,
    // ADD_FAILURE marks the test failed. Any other exception type escapes and fails the test as
    // uncaught.
    try {
        ResultContentsChoice::choose(other.get(), CodeObjectDataSource::scanned);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown code object type");
    }
}

// Each case lists the fullWidth flags of fields in order and the expected size of each entry that
// pair returns. For {true, false, false, true, false} the result is the full-width field alone,
// then its two narrow neighbours together, then the second full-width field, then the last narrow
// field alone: {1, 2, 1, 1}. Three narrow fields give {2, 1}, because pairing runs left to right
// and leaves an odd one alone. An empty list gives no entries.
TEST(ResultBoxRowsTest, OnlyNeighboursThatAreBothNotFullWidthShareALine) {
    const auto field = [](bool fullWidth) { return ViewBidimensionalCodeField{.label = "f", .fullWidth = fullWidth}; };
    const struct {
        std::vector<bool> fullWidths;
        std::vector<size_t> entrySizes;
    } cases[] = {
        {{false, false}, {2}},
        {{false, false, false}, {2, 1}},
        {{false, false, false, false}, {2, 2}},
        {{false, true}, {1, 1}},
        {{true, false, false, true, false}, {1, 2, 1, 1}},
        {{false}, {1}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<ViewBidimensionalCodeField> fields;
        for (bool fullWidth : c.fullWidths)
            fields.push_back(field(fullWidth));
        std::vector<size_t> sizes;
        for (const auto& entry : ResultBoxRows::pair(fields))
            sizes.push_back(entry.size());
        // Streaming the field count names the failing case, since gtest does not otherwise say
        // which table row was being checked.
        EXPECT_EQ(sizes, c.entrySizes) << c.fullWidths.size();
    }
}

TEST(ResultBoxTest, TapsOpenPhoneMailAndLinksAndCopiesJoinValues) {
    // Builds a one-value ResultBox of the given type and returns its tap target as a string. It
    // returns an empty string when tapTarget gives no URL.
    const auto target = [](FieldItemType type, const QString& value) {
        const auto url = ResultBox{.values = {value}, .type = type}.tapTarget(value);
        return url ? url->toString() : QString();
    };
    // Phone values become tel: URLs with the number kept as given, with or without a leading plus.
    EXPECT_EQ(target(FieldItemType::phone, QStringLiteral("+15551234")), QStringLiteral("tel:+15551234"));
    // A number after "tel://" would be read as an IPv4 host.
    EXPECT_EQ(target(FieldItemType::phone, QStringLiteral("5551234")), QStringLiteral("tel:5551234"));
    EXPECT_EQ(target(FieldItemType::email, QStringLiteral("a@b.co")), QStringLiteral("mailto:a@b.co"));
    EXPECT_EQ(target(FieldItemType::url, QStringLiteral("example.com/a")), QStringLiteral("https://example.com/a"));
    EXPECT_EQ(target(FieldItemType::url, QStringLiteral("http://example.com")), QStringLiteral("http://example.com"));
    EXPECT_EQ(target(FieldItemType::url, QStringLiteral("ftp://files.example.com")),
              QStringLiteral("ftp://files.example.com"));
    // A text box offers no tap target, even when its value looks like a host name.
    EXPECT_EQ(target(FieldItemType::text, QStringLiteral("example.com")), QString());

    // clipboardText joins all values with ", ". When copyText is set, it is returned instead of
    // the values.
    const ResultBox box{.values = {"a", "b", "c"}, .copyable = true};
    EXPECT_EQ(box.clipboardText(), QStringLiteral("a, b, c"));
    EXPECT_EQ((ResultBox{.values = {"a"}, .copyText = QStringLiteral("x")}.clipboardText()), QStringLiteral("x"));
}

// A code too long to be drawn again has no picture file: its header shows its type's icon in the
// picture's place, and nothing is written to the error log or by the engine.
TEST_F(ResultScreenTest, ACodeThatCannotBeDrawnShowsItsTypesPlaceholderAndReportsNothing) {
    // 1000 copies of one non-ASCII character. The same content is tried in turn as QR, Data Matrix
    // and Aztec, and SCOPED_TRACE names the symbology in any failure.
    const QString tooLong(1000, QChar(0x4F60));
    for (const CodeSymbologies symbology : {CodeSymbologies::QR_CODE, CodeSymbologies::DATA_MATRIX, CodeSymbologies::AZTEC}) {
        SCOPED_TRACE(CodeSymbologiesNames::toString(symbology).toStdString());
        const auto code = scan(tooLong, CodeObjectDataSource::scanned, symbology);
        ASSERT_TRUE(open({.codeObjectView = view(code, CodeObjectDataSource::scanned),
                          .dataSource = CodeObjectDataSource::scanned}));
        auto* placeholder = harness.find<QQuickItem>(QStringLiteral("codeImagePlaceholder"));
        // The placeholder is looked up once before the wait. The wait ends only once it exists and
        // is visible.
        ASSERT_TRUE(test::waitUntil([&] { return placeholder && placeholder->isVisible(); }));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(QStringLiteral("qrCodeImageBox"))));
        // Equal name properties mean the placeholder draws the same icon as the header's type
        // icon.
        EXPECT_EQ(placeholder->property("name"), item(QStringLiteral("qrCodeTypeIcon"))->property("name"));
        // Settling first lets any late QML warning or logged error arrive before both error lists
        // are checked.
        settle();
        EXPECT_TRUE(harness.errors().isEmpty()) << harness.errors().join('\n').toStdString();
        EXPECT_TRUE(errorLog->errors.isEmpty()) << errorLog->errors.join('\n').toStdString();
    }
}

TEST_F(ResultScreenTest, AVCardShowsItsRowsPairedAndItsValuesOpenTheirLinks) {
    const auto code = scan(vCardText);
    ASSERT_TRUE(open({.codeObjectView = view(code, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));

    auto* rows = item(QStringLiteral("resultRows"));
    std::vector<int> sizes;
    // Probes resultEntry0 to resultEntry9 and stops at the first one that is missing. An entry
    // counts as 2 when it holds a second box, resultBox{n}_1, and as 1 otherwise.
    for (int entry = 0; entry < 10; ++entry) {
        QQuickItem* shownEntry = descendant(rows, QStringLiteral("resultEntry%1").arg(entry));
        if (!shownEntry)
            break;
        sizes.push_back(descendant(shownEntry, QStringLiteral("resultBox%1_1").arg(entry)) ? 2 : 1);
    }
    // First and last name, the three numbers, the address, the link, company and role, nickname.
    EXPECT_EQ(sizes, (std::vector<int>{2, 1, 1, 1, 2, 1}));

    // Boxes are named resultBox{entry}_{position} and values resultBoxValue{index}. This clicks
    // the second number in the numbers box, then the single value of the email and link rows. That
    // gives tel:+15559876, the mailto URL and the link with https added, in click order.
    harness.click(descendant(descendant(rows, QStringLiteral("resultBox1_0")), QStringLiteral("resultBoxValue1")));
    harness.click(descendant(descendant(rows, QStringLiteral("resultBox2_0")), QStringLiteral("resultBoxValue0")));
    harness.click(descendant(descendant(rows, QStringLiteral("resultBox3_0")), QStringLiteral("resultBoxValue0")));
    ASSERT_TRUE(test::waitUntil([&] { return links->opened.size() >= 3; }));
    QStringList opened;
    for (const QUrl& url : links->opened)
        opened << url.toString();
    EXPECT_EQ(opened, (QStringList{"tel:+15559876", "mailto:john@example.com", "https://example.com"}));

    // A tap beside the values copies the row.
    auto* numbers = descendant(rows, QStringLiteral("resultBox1_0"));
    // A click 12 px inside the numbers box's right edge, halfway down, lands beside the value
    // texts. It copies the whole row: the three numbers joined with ", ". A toast confirms the
    // copy.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                      numbers->mapToScene(QPointF(numbers->width() - 12, numbers->height() / 2)).toPoint());
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("+15551234, +15559876, +15550000"));
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Text copied to clipboard"));
    saveScreenshots(QStringLiteral("vcard"));
}

TEST_F(ResultScreenTest, ALongTextShowsItsFirstPartAndCopiesWhole) {
    // 20000 repeats of a 12-character phrase give 240000 characters. That is far more than the
    // value shows.
    const QString text = QStringLiteral("lorem ipsum ").repeated(20000);
    // Clearing the clipboard means the later wait can end only once the copy has actually arrived.
    QGuiApplication::clipboard()->clear();
    const auto code = scan(text);
    ASSERT_TRUE(open({.codeObjectView = view(code, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    QQuickItem* box = descendant(item(QStringLiteral("resultRows")), QStringLiteral("resultBox0_0"));
    QQuickItem* value = descendant(box, QStringLiteral("resultBoxValue0"));
    ASSERT_TRUE(shown(value));
    const QString shownText = value->property("text").toString();
    // The value shows maxShownCharacters of the text plus one more character. Only the text
    // without that last character must match the start of the content.
    EXPECT_EQ(shownText.size(), BoundedText::maxShownCharacters + 1);
    EXPECT_TRUE(text.startsWith(shownText.chopped(1)));

    // A tap near the box's top-right corner copies all 240000 characters, not only the part that
    // is shown.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, box->mapToScene(QPointF(box->width() - 12, 12)).toPoint());
    ASSERT_TRUE(test::waitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

// At the end of the page a drag up moves nothing, so the page leaves the press to the row: still
// no copy. A tap there copies.
TEST_F(ResultScreenTest, ADragOnAValueAtThePageEndIsNoTap) {
    // 400 repeats make the page taller than the window. The assertion that end is positive guards
    // this.
    const QString text = QStringLiteral("lorem ipsum ").repeated(400);
    const auto code = scan(text);
    ASSERT_TRUE(open({.codeObjectView = view(code, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    auto* page = item(QStringLiteral("resultScroll"));
    const qreal end = page->property("contentHeight").toReal() - page->height();
    ASSERT_GT(end, 0);
    // Scrolling to the end means an upward drag cannot move the page any further.
    page->setProperty("contentY", end);
    settle();
    // The clipboard is preset so that any unwanted copy would replace "kept".
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QQuickItem* value = descendant(item(QStringLiteral("resultRows")), QStringLiteral("resultBoxValue0"));
    ASSERT_TRUE(shown(value));

    // The press point is 60 px above the page's bottom edge, horizontally centred. It is asserted
    // to fall inside the first value.
    const QPoint from = page->mapToScene(QPointF(page->width() / 2, page->height() - 60)).toPoint();
    ASSERT_TRUE(value->contains(value->mapFromScene(from)));
    QTest::mousePress(harness.window(), Qt::LeftButton, {}, from);
    // Ten moves of 30 px upward, 16 ms apart, followed by a release 300 px above the press, make a
    // clear drag rather than a tap.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(harness.window(), from - QPoint(0, 30 * step), 16);
    QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, from - QPoint(0, 300), 16);
    settle();
    // contentY still equals end, so the page did not scroll, and the clipboard is untouched.
    EXPECT_EQ(page->property("contentY").toReal(), end);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    // A plain click at the same point must now copy the full text.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, from);
    ASSERT_TRUE(test::waitUntil([&] { return QGuiApplication::clipboard()->text() == text; }));
}

TEST_F(ResultScreenTest, ValuesWrapBetweenWordsAndBreakOnlyAWordWiderThanTheLine) {
    // A one-letter code is opened first, only to measure the value item's width and font.
    const auto code = scan(QStringLiteral("m"));
    ASSERT_TRUE(open({.codeObjectView = view(code, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    QQuickItem* probe = descendant(item(QStringLiteral("resultRows")), QStringLiteral("resultBoxValue0"));
    ASSERT_TRUE(shown(probe));
    const qreal width = probe->width();
    const QFontMetricsF metrics(probe->property("font").value<QFont>());
    // Words a little wider than half the line: one per line, where breaking anywhere would put two
    // and a half on two lines.
    QString word = QStringLiteral("m");
    // word grows by one "m" at a time until it is at least 52% of the line width. The assertion
    // keeps it below 60%, so two words (at least 104%) never fit on one line.
    while (metrics.horizontalAdvance(word) < width * 0.52)
        word += QLatin1Char('m');
    QString longWord = word;
    // longWord starts as word and grows by "w" until it is at least 2.5 line widths, so it needs
    // three lines when broken.
    while (metrics.horizontalAdvance(longWord) < width * 2.5)
        longWord += QLatin1Char('w');
    ASSERT_LT(metrics.horizontalAdvance(word), width * 0.6);

    const auto wrapped = scan(QStringList{word, word, word, longWord}.join(QLatin1Char(' ')));
    ASSERT_TRUE(open({.codeObjectView = view(wrapped, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    QQuickItem* value = descendant(item(QStringLiteral("resultRows")), QStringLiteral("resultBoxValue0"));
    ASSERT_TRUE(shown(value));
    // Each of the three words takes its own line and the long word takes three: 3 + 3 = 6.
    // contentWidth within width shows that no line overflows.
    EXPECT_EQ(value->property("lineCount").toInt(), 6);
    EXPECT_LE(value->property("contentWidth").toReal(), value->width());
    saveScreenshots(QStringLiteral("wrapped_words"));
}

TEST_F(ResultScreenTest, TheFooterShowsForKeptAndLaunchableScansAndNeverForCreatedRecords) {
    // The fallback view offers no action.
    const struct {
        const char* text;
        CodeObjectDataSource source;
        bool fallback;
        bool footer;
    } cases[] = {
        {"https://example.com", CodeObjectDataSource::scanned, false, true},
        {"Just some words", CodeObjectDataSource::scanned, true, false},
        {"Just some words", CodeObjectDataSource::memory, true, true},
        {"https://example.com", CodeObjectDataSource::created, false, false},
    };
    for (const auto& c : cases) {
        const auto record = scan(QString::fromUtf8(c.text), c.source);
        const auto shownView = c.fallback ? ViewTextCode::fromCodeObject(record, c.source) : view(record, c.source);
        ASSERT_TRUE(open({.codeObjectView = shownView, .dataSource = c.source}));
        // A scanned link shows the footer. Scanned plain text shown with the fallback view does
        // not. The same text from memory does. A created link never does.
        EXPECT_EQ(item(QStringLiteral("resultFooter"))->isVisible(), c.footer) << c.text;
    }
    // Calls the model's static rule directly: memory shows the footer even when the second
    // argument is false.
    EXPECT_EQ(CodeResultScreenModel::showsFooter(CodeObjectDataSource::memory, false), true);
}

TEST_F(ResultScreenTest, ScansLogTheirViewAndAskForARatingByWhereTheyCameFrom) {
    const auto link = scan(QStringLiteral("https://example.com"));
    // fromScanner is set. The screen must log exactly one view event, with code type "QR" and
    // category "url", and one rating prompt triggered as "QR result found".
    ASSERT_TRUE(open({.codeObjectView = view(link, CodeObjectDataSource::scanned),
                      .dataSource = CodeObjectDataSource::scanned,
                      .fromScanner = true}));
    // Both events may be logged after opening returns, so the test waits for both before counting.
    ASSERT_TRUE(test::waitUntil([&] {
        return !events(QStringLiteral("view_result_screen_qrcode")).isEmpty() &&
               !events(QStringLiteral("show_rating_modal")).isEmpty();
    }));
    const auto viewed = events(QStringLiteral("view_result_screen_qrcode"));
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed.first().parameters->value("code_type"), Value("QR"));
    EXPECT_EQ(viewed.first().parameters->value("qr_category"), Value("url"));
    const auto rated = events(QStringLiteral("show_rating_modal"));
    ASSERT_EQ(rated.size(), 1);
    EXPECT_EQ(rated.first().parameters->value("rating_modal_trigger"), Value("QR result found"));
    saveScreenshots(QStringLiteral("link"));
}

TEST_F(ResultScreenTest, AScanOpenedFromTheHistoryAsksWithItsOwnMoment) {
    const auto text = scan(QStringLiteral("Hello"));
    // Without fromScanner, the same kind of scan is treated as opened from the history. Its rating
    // trigger reads "Open code from history".
    ASSERT_TRUE(open({.codeObjectView = view(text, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    ASSERT_TRUE(test::waitUntil([&] { return !events(QStringLiteral("show_rating_modal")).isEmpty(); }));
    const auto rated = events(QStringLiteral("show_rating_modal"));
    ASSERT_EQ(rated.size(), 1);
    EXPECT_EQ(rated.first().parameters->value("rating_modal_trigger"), Value("Open code from history"));
}

TEST_F(ResultScreenTest, ACreatedQrCodeShowsItsBadgeAndColourButtonAndLogsNoViewNorRating) {
    // The locator is reset and the recording opener is registered before the container is rebuilt,
    // so the screen opened afterwards gets this opener.
    auto colours = std::make_shared<RecordingColourSheet>();
    locator.reset();
    locator.registerSingleton<ColourSheetOpener>(colours);
    test::waitFor(buildContainer());
    const auto created = scan(QStringLiteral("https://example.com/made"), CodeObjectDataSource::created);
    ASSERT_TRUE(open({.codeObjectView = view(created, CodeObjectDataSource::created), .dataSource = CodeObjectDataSource::created}));
    settle();

    EXPECT_TRUE(shown(item(QStringLiteral("createdBadge"))));
    EXPECT_TRUE(shown(item(QStringLiteral("editBox"))));
    // A created code shows a badge and the colour edit box, but neither the encoding line nor the
    // footer. It logs no view event and no rating prompt.
    EXPECT_FALSE(item(QStringLiteral("encodingLine"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("resultFooter"))->isVisible());
    EXPECT_TRUE(events(QStringLiteral("view_result_screen_qrcode")).isEmpty());
    EXPECT_TRUE(events(QStringLiteral("show_rating_modal")).isEmpty());

    // The image cache URL for this record is taken before the colour sheet opens.
    const QUrl before = RecordImageCache::instance().source(RecordImageCache::IOCodeObject, created->id().value());
    tap(QStringLiteral("editBox"));
    const auto opened = events(QStringLiteral("open_change_qr_colour"));
    ASSERT_EQ(opened.size(), 1);
    // Tapping the edit box logs one open event with status "Open" and hands the record's id to the
    // opener.
    EXPECT_EQ(opened.first().parameters->value("pro_creator_button_status"), Value("Open"));
    ASSERT_EQ(colours->opened, QStringList{created->id().value()});
    // Running the stored callback must change the cached image source for the record, so the
    // screen can pick up the new colours.
    colours->onChanged();
    EXPECT_NE(RecordImageCache::instance().source(RecordImageCache::IOCodeObject, created->id().value()), before);
    saveScreenshots(QStringLiteral("created_qr"));
}

TEST_F(ResultScreenTest, TheFavouriteIsWrittenToTheStoreAndMarkedOncePerVisit) {
    const auto scanned = scan(QStringLiteral("https://example.com/fav"));
    ASSERT_TRUE(open({.codeObjectView = view(scanned, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    auto* model = harness.find<CodeResultScreenModel>(QStringLiteral("codeResultModel"));
    ASSERT_TRUE(model);

    // The mark shows once the record and its image are written.
    tap(QStringLiteral("resultFavoriteButton"));
    EXPECT_TRUE(test::waitUntil([&] { return model->isFavorite(); }));
    EXPECT_TRUE(test::waitFor(locator.get<ScanRecordRepository>()->read(scanned->id()))->isFavorite());
    tap(QStringLiteral("resultFavoriteButton"));
    EXPECT_TRUE(test::waitUntil([&] { return !model->isFavorite(); }));
    EXPECT_FALSE(test::waitFor(locator.get<ScanRecordRepository>()->read(scanned->id()))->isFavorite());

    // Across both taps only one mark_as_favorite event is logged, with screen "Result". Each tap
    // gives one medium haptic impact.
    const auto marked = events(QStringLiteral("mark_as_favorite"));
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked.first().parameters->value("favorite_screen"), Value("Result"));
    EXPECT_EQ(haptics->impacts, (QStringList{"medium", "medium"}));
}

TEST_F(ResultScreenTest, CreatedRecordsKeepTheirFavouriteAndMemoryRecordsShowNothing) {
    const auto created = scan(QStringLiteral("Made here"), CodeObjectDataSource::created);
    ASSERT_TRUE(open({.codeObjectView = view(created, CodeObjectDataSource::created), .dataSource = CodeObjectDataSource::created}));
    auto* model = harness.find<CodeResultScreenModel>(QStringLiteral("codeResultModel"));
    ASSERT_TRUE(model);
    // The mark shows once the record is written.
    tap(QStringLiteral("resultFavoriteButton"));
    ASSERT_TRUE(test::waitUntil([&] { return model->isFavorite(); }));
    EXPECT_TRUE(test::waitFor(locator.get<CreateRecordRepository>()->read(created->id()))->isFavorite());

    const auto kept = scan(QStringLiteral("Kept"), CodeObjectDataSource::memory);
    ASSERT_TRUE(open({.codeObjectView = view(kept, CodeObjectDataSource::memory), .dataSource = CodeObjectDataSource::memory}));
    model = harness.find<CodeResultScreenModel>(QStringLiteral("codeResultModel"));
    // The error count is taken before the tap, so the wait ends on the error that this tap causes.
    const qsizetype reported = errorLog->errors.size();
    tap(QStringLiteral("resultFavoriteButton"));
    ASSERT_TRUE(test::waitUntil([&] { return errorLog->errors.size() > reported; }));
    // A memory record has no store. The tap logs an "Unknown source" error and leaves the model
    // not favourite.
    EXPECT_FALSE(model->isFavorite());
    EXPECT_TRUE(errorLog->errors.last().contains(QStringLiteral("Unknown source")));
}

TEST_F(ResultScreenTest, SharingExportsThroughTheOptionsSheetWithTheCodeTypeAndMomentOfTheContents) {
    // One export per case. Each case gives its option button, the expected share format, the file
    // name part, and the code type, rating trigger and toast that are expected.
    struct Case {
        QString text;
        CodeObjectDataSource source;
        CodeSymbologies symbology;
        QString option;
        QString format;
        QString file;
        QString codeType;
        QString trigger;
        QString toast;
    };
    // A memory QR gives code type "Created" and trigger "Export created QR code". A scanned QR
    // gives "QR", "Export read code" and the "Saved to library" toast. A created EAN-13 gives
    // "barcode_created" and "Export created Barcode".
    const QList<Case> cases{
        {QStringLiteral("https://example.com/batch"), CodeObjectDataSource::memory, CodeSymbologies::QR_CODE,
         QStringLiteral("codeOptionsCsv"), QStringLiteral("csv"), QStringLiteral(".csv"),
         QStringLiteral("Created"), QStringLiteral("Export created QR code"), QStringLiteral("Success")},
        {QStringLiteral("https://example.com/scanned"), CodeObjectDataSource::scanned, CodeSymbologies::QR_CODE,
         QStringLiteral("codeOptionsJpeg"), QStringLiteral("image"), QStringLiteral(".jpeg"), QStringLiteral("QR"),
         QStringLiteral("Export read code"), QStringLiteral("Saved to library")},
        {QStringLiteral("4006381333931"), CodeObjectDataSource::created, CodeSymbologies::EAN_13,
         QStringLiteral("codeOptionsTxt"), QStringLiteral("text"), QStringLiteral(".txt"),
         QStringLiteral("barcode_created"), QStringLiteral("Export created Barcode"), QStringLiteral("Success")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codeType.toStdString());
        // The sheet's requests and contents are cleared so that each case sees only its own share.
        sheet->requests.clear();
        sheet->contents.clear();
        const auto code = scan(c.text, c.source, c.symbology);
        ASSERT_TRUE(open({.codeObjectView = view(code, c.source), .dataSource = c.source}));
        // Opening a scan may have asked for a rating already; each case starts with none asked.
        test::waitFor(locator.get<SessionStorageService>()->resetSessionFlags());
        // Set along with the session flags before each case, so the rating prompt can be asked
        // again in this case.
        locator.get<LocalStorageService>()->writeInMemory(QStringLiteral("VERSION_QUOTA"), 0);
        // Events from opening the screen are dropped, so the counts below cover only the share.
        analytics->events.clear();
        ToastPresenter::instance().dismiss();
        tap(QStringLiteral("resultShareButton"));
        QObject* sheetItem = openedSheet();
        ASSERT_NE(sheetItem, nullptr);
        EXPECT_EQ(sheetItem->findChild<QQuickItem*>(QStringLiteral("rowActionsTitle"))->property("text").toString(),
                  CodeObjectOptionsModal::sheetTitle(view(code, c.source)->subtitle()));
        EXPECT_FALSE(item(QStringLiteral("codeOptionsDelete"))->isVisible());
        if (c.source == CodeObjectDataSource::memory)
            saveScreenshots(QStringLiteral("share_sheet"));
        tap(c.option);
        ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
        ASSERT_EQ(sheet->contents.size(), 1);
        const QString file = sheet->contents.firstKey();
        EXPECT_TRUE(file.contains(c.file)) << file.toStdString();
        // An image export is binary, so only text formats are searched for the encoded content.
        if (c.format != QLatin1String("image")) {
            EXPECT_TRUE(sheet->contents.first().contains(c.text.toUtf8())) << sheet->contents.first().toStdString();
        }
        const auto shared = events(QStringLiteral("share_result"));
        ASSERT_EQ(shared.size(), 1);
        EXPECT_EQ(shared.first().parameters->value("scan_result_sharing_option"), Value(c.format));
        EXPECT_EQ(shared.first().parameters->value("scan_result_code_type_shared"), Value(c.codeType));
        // Each case expects exactly one share_result event with its format and code type, then its
        // own toast and rating trigger.
        EXPECT_TRUE(test::waitUntil([&] { return ToastPresenter::instance().message() == c.toast; }));
        ASSERT_TRUE(test::waitUntil([&] { return !events(QStringLiteral("show_rating_modal")).isEmpty(); }));
        EXPECT_EQ(events(QStringLiteral("show_rating_modal")).first().parameters->value("rating_modal_trigger"),
                  Value(c.trigger));
    }
}

TEST_F(ResultScreenTest, TheImageOfAKeptCodeCountsAsAScan) {
    const auto kept = scan(QStringLiteral("https://example.com/batch"), CodeObjectDataSource::memory);
    ASSERT_TRUE(open({.codeObjectView = view(kept, CodeObjectDataSource::memory), .dataSource = CodeObjectDataSource::memory}));
    // The spy is attached after opening, so it counts only the navigation caused by the image tap.
    QSignalSpy navigations(harness.find<CodeResultScreenModel>(QStringLiteral("codeResultModel")),
                           &CodeResultScreenModel::navigationRequested);
    harness.click(item(QStringLiteral("qrCodeImageBox")));
    settle();
    // Tapping the image of a memory record logs type "QR", as a scan would.
    const auto tapped = events(QStringLiteral("tap_result_image"));
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.first().parameters->value("tap_result_image_type"), Value("QR"));
    // It requests one navigation to the image detail route. The second signal argument carries QR
    // params with the kept record's id.
    ASSERT_EQ(navigations.size(), 1);
    EXPECT_EQ(navigations.first().first().toString(), QStringLiteral("/code-result/image-detail"));
    const auto detail = navigations.first().at(1).value<ImageDetailParams>();
    ASSERT_TRUE(std::holds_alternative<ImageDetailQrParams>(detail.params));
    EXPECT_EQ(std::get<ImageDetailQrParams>(detail.params).id, kept->id());
}

TEST_F(ResultScreenTest, CloseRunsTheOpenersHandlerInsteadOfLeaving) {
    int closed = 0;
    const auto created = scan(QStringLiteral("Made"), CodeObjectDataSource::created);
    // onClosed is set, so the close button must call it once instead of asking the screen to be
    // popped.
    ASSERT_TRUE(open({.codeObjectView = view(created, CodeObjectDataSource::created),
                      .dataSource = CodeObjectDataSource::created,
                      .onClosed = [&closed] { ++closed; }}));
    tap(QStringLiteral("resultCloseButton"));
    EXPECT_EQ(closed, 1);

    const auto scanned = scan(QStringLiteral("Scanned"));
    ASSERT_TRUE(open({.codeObjectView = view(scanned, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    // This screen's params have no onClosed. Close emits popRequested once, and the earlier
    // handler is not called again.
    QSignalSpy pops(harness.find<CodeResultScreenModel>(QStringLiteral("codeResultModel")),
                    &CodeResultScreenModel::popRequested);
    tap(QStringLiteral("resultCloseButton"));
    EXPECT_EQ(pops.size(), 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ResultScreenTest, ACreatedBarcodeShowsItsNumberAndCopiesIt) {
    const auto barcode = scan(QStringLiteral("4006381333931"), CodeObjectDataSource::created, CodeSymbologies::EAN_13);
    ASSERT_TRUE(open({.codeObjectView = view(barcode, CodeObjectDataSource::created), .dataSource = CodeObjectDataSource::created}));
    settle();
    // A created EAN-13 shows its number row and created badge, and no footer.
    EXPECT_TRUE(shown(item(QStringLiteral("barcodeNumberRow"))));
    EXPECT_TRUE(shown(item(QStringLiteral("barcodeCreatedBadge"))));
    EXPECT_FALSE(item(QStringLiteral("resultFooter"))->isVisible());

    // Clicking the number box copies the digits and logs one copy_code event.
    harness.click(descendant(item(QStringLiteral("barcodeNumberRow")), QStringLiteral("resultBox0_0")));
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4006381333931"));
    EXPECT_EQ(events(QStringLiteral("copy_code")).size(), 1);
    // Tapping the barcode image logs type "Created Barcode". A created code never logs a rating
    // prompt or a view event.
    harness.click(item(QStringLiteral("barcodeImageBox")));
    const auto tapped = events(QStringLiteral("tap_result_image"));
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.first().parameters->value("tap_result_image_type"), Value("Created Barcode"));
    EXPECT_TRUE(events(QStringLiteral("show_rating_modal")).isEmpty());
    EXPECT_TRUE(events(QStringLiteral("view_result_screen_qrcode")).isEmpty());
    saveScreenshots(QStringLiteral("created_barcode"));
}

// The header names a created retail barcode by its kind and a scan without product by its number:
// either stands whole on one line.
TEST_F(ResultScreenTest, ARetailBarcodesNameStandsWholeOnOneLine) {
    using Source = CodeObjectDataSource;
    // A created retail code is named by its symbology. A scanned one without a product is named by
    // its digits.
    const struct {
        const char* digits;
        CodeSymbologies symbology;
        Source source;
        const char* name;
    } cases[] = {
        {"96385074", CodeSymbologies::EAN_8, Source::created, "EAN-8"},
        {"4006381333931", CodeSymbologies::EAN_13, Source::created, "EAN-13"},
        {"890444000335", CodeSymbologies::UPCA, Source::created, "UPC-A"},
        {"96385074", CodeSymbologies::EAN_8, Source::scanned, "96385074"},
        {"4006381333931", CodeSymbologies::EAN_13, Source::scanned, "4006381333931"},
        {"890444000335", CodeSymbologies::UPCA, Source::scanned, "890444000335"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto barcode = scan(QString::fromLatin1(c.digits), c.source, c.symbology);
        ASSERT_TRUE(open({.codeObjectView = view(barcode, c.source), .dataSource = c.source}));
        settle();
        QQuickItem* name = nullptr;
        // Several barcodeName items can exist at once. The last one that is visible with a
        // non-zero height is taken as the one on screen.
        for (QQuickItem* candidate : harness.root()->findChildren<QQuickItem*>(QStringLiteral("barcodeName")))
            if (candidate->isVisible() && candidate->height() > 0)
                name = candidate;
        ASSERT_TRUE(name);
        EXPECT_EQ(name->property("text").toString(), QString::fromLatin1(c.name));
        // The name must fit on a single line and must not be truncated.
        EXPECT_EQ(name->property("lineCount").toInt(), 1);
        EXPECT_FALSE(name->property("truncated").toBool());
        // Only the EAN-13 cases save screenshots: one created, one scanned.
        if (c.symbology == CodeSymbologies::EAN_13)
            saveScreenshots(QStringLiteral("barcode_name_") + QLatin1String(c.source == Source::created ? "created" : "scanned"));
    }
}

TEST_F(ResultScreenTest, AScannedRetailBarcodeShowsTheProductContents) {
    const auto barcode = scan(QStringLiteral("4006381333931"), CodeObjectDataSource::scanned, CodeSymbologies::EAN_13);
    ASSERT_TRUE(open({.codeObjectView = view(barcode, CodeObjectDataSource::scanned), .dataSource = CodeObjectDataSource::scanned}));
    // A scanned EAN-13 shows the product contents with an empty product card in place of the
    // result rows.
    EXPECT_TRUE(shown(item(QStringLiteral("productContents"))));
    EXPECT_TRUE(shown(item(QStringLiteral("emptyProductCard"))));
    EXPECT_FALSE(item(QStringLiteral("resultRows"))->isVisible());
}

}  // namespace
