/*
 * Tests how the product result screen shows a looked-up barcode, using a harness with a fake clock
 * and a local HTTP server in place of the product backend. The screen's section kinds are empty,
 * food, cosmetic, uncategorised and ecommerce, and the tests also cover pictures, sharing,
 * outgoing links, keyboard focus and analytics events. Each test first builds a scanned code, sets
 * the JSON `answer` the backend returns, runs the product lookup and saves the result to a scan
 * store. Only then does it open the screen, so the opened record holds whatever product that
 * answer described. Requests under "/pictures/" get a generated PNG and every other request gets
 * the current `answer`, which a test may reassign between taps to steer a retry. Helpers find QML
 * items by object name, and `settle` and `waitUntil` let the event loop run before anything is
 * asserted.
 */
#include "application/result/result_survey_companion.h"
#include "domain/codes/barcode.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "fakes/fake_clock.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_cache.h"
#include "infrastructure/storage/record_image_paths.h"
#include "result_screen_fixture.h"
#include "support/captured_log.h"
#include "support/encoded_picture.h"
#include "support/fake_http_server.h"
#include "support/large_picture.h"
#include "support/scoped_configuration.h"
#include "ui/flows/drawn_check.h"
#include "ui/products/view_barcode.h"
#include "ui/result/image_detail_params.h"
#include "ui/result/view_barcode_product_screen_model.h"
#include "ui/widgets/common_loading_overlay.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace std::chrono_literals;

// The EAN-13 digits that every classic and marketplace answer carries. The header, clipboard and
// error-log assertions expect exactly these digits back.
const QString digits = QStringLiteral("4006381333931");

// Wraps a run of JSON members into a classic result for `digits`, closing both objects. The caller
// passes members only, with no braces and no leading comma. For example, `"name":"X"` gives
// {"result":{"type":"classic","ean":"4006381333931","name":"X"}}.
QByteArray classic(const QByteArray& fields) {
    return R"({"result":{"type":"classic","ean":"4006381333931",)" + fields + "}}";
}

// A food product with scores, an allergen list and nutrients. Its allergen text wraps two words in
// spans and carries an img tag, which the food test expects rendered in bold and as escaped text
// respectively. Fat is listed first with quantity 0, which that test reads back as "0.0g".
const QByteArray foodAnswer = classic(R"("fromApi":"OpenFood","name":"Crunchy Muesli","brand":"Acme Mills",
    "openFoodFactsInformation":{"nutriScore":"b","novaGroup":4,"ecoScore":"c",
    "ingredientList":"Oats, milk, hazelnuts, sugar",
    "ingredientListWithAllergens":"Oats, <span class=\"allergen\">milk</span>, <span class=\"allergen\">hazelnuts</span>, sugar <img src=\"https://tracker.example/p.png\">",
    "allergenList":"Milk, Nuts","veganInfo":"no","vegetarianInfo":"yes",
    "nutrientInformation":{"fat":["low",0],"salt":["unknown",0.2],"saturated-fat":["moderate",2.5],"sugars":["high",22.456]}})");
// A cosmetic product whose `paoInMonths` of 12 is expected to show as "12 Months".
const QByteArray cosmeticAnswer = classic(R"("fromApi":"OpenBeauty","name":"Hand Cream","brand":"Soft Co",
    "openBeautyFactsInformation":{"ingredientList":"Aqua, glycerin, parfum","paoInMonths":12,
    "allergenList":"Parfum","veganInfo":"maybe"})");
// An uncategorised product with an empty category name. Its `issuingCountry` is expected both as
// the header's bottom text and as the values of the second section row.
const QByteArray uncategorizedAnswer = classic(R"("fromApi":"EAN","eanSearchInformation":{},"name":"Ball Pen",
    "categoryName":"","issuingCountry":"Germany")");
// A result with no ean and no product fields. A lookup that gets this answer leaves the screen on
// its "empty" section with the "Try with a different code." card.
const QByteArray noProductAnswer = R"({"result":{"type":"onlyBarcode"}})";

// Builds a marketplace offer. `pictures` is spliced verbatim into the "images" array, so callers
// pass comma-joined JSON objects, or an empty string for "images":[]. The rating goes through
// QString::arg(double), so 4.0 prints as 4 and 4.5 as 4.5. Seven description lines and five
// sellers give the description something to truncate and the seller list more rows than are tabbed
// through.
QByteArray marketplaceAnswer(const QString& pictures, double rating = 4.0) {
    return QStringLiteral(R"({"result":{"type":"amazon","ean":"4006381333931","name":"Stoneware Mug","brand":"Cups & Co",
        "country":"US","rating":%1,"mainPrice":12.99,"mainPriceOriginal":15,"mainPriceDiscount":12,"mainPriceSymbol":"$",
        "secondaryPrice":9.5,"secondarySymbol":"$","amazonUrl":"www.amazon.com/dp/B0001?tag=x",
        "description":["Line 1 of a long description about the mug","Line 2","Line 3","Line 4","Line 5","Line 6","Line 7"],
        "moreSellersNew":[{"name":"Shop A","price":13.5,"symbol":"$"},{"name":"Shop B","price":14,"symbol":"$"},
          {"name":"Shop C","price":14.5,"symbol":"$"},{"name":"Shop D","price":15,"symbol":"$"},{"name":"Shop E","price":16,"symbol":"$"}],
        "images":[%2]}})")
        .arg(rating)
        .arg(pictures)
        .toUtf8();
}

// A 200×200 white PNG with a filled circle of the given colour, so pictures fetched for different
// links can differ when drawn.
QByteArray picture(const QColor& colour) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(30, 30, 140, 140));
    painter.end();
    return test::encoded(image);
}

// The result screen over a local backend whose answers a test chooses, with the fake clock.
class ProductResultScreenTest : public test::ResultScreenTest {
protected:
    // `backendTimeLimit` is handed to the base fixture. It defaults to 60 seconds, and the
    // slow-backend subclass shortens it to 300 ms so that a held answer times out quickly.
    explicit ProductResultScreenTest(std::chrono::milliseconds backendTimeLimit = std::chrono::seconds(60))
        : ResultScreenTest(backendTimeLimit) {
        // Points the lookup's base URL at the local server under "/project/". A test that clears
        // this key leaves the retry with no backend at all.
        configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
        // The handler reads `answer` when each request arrives rather than when it is installed.
        // Reassigning `answer` between taps therefore changes the next reply without installing a
        // new handler.
        backend.setHandler([this](const test::RecordedRequest& request) {
            if (request.url.path().startsWith(QStringLiteral("/pictures/"))) {
                test::FakeResponse response;
                // Any picture path containing the character '1' is drawn dark cyan and the rest
                // dark red. For example, /pictures/1.png and /pictures/10.png come back cyan,
                // while /pictures/2.png comes back red.
                response.body = picture(request.url.path().contains('1') ? Qt::darkCyan : Qt::darkRed);
                response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
                return response;
            }
            return answer;
        });
        // The fake link opener reports the marketplace app's scheme as handled, so marketplace
        // links first try the app link. The footer test removes the scheme to get the web link
        // instead.
        links->handledSchemes.insert(ViewBarcode::marketplaceAppScheme);
    }

    // Returns `count` JSON objects of the form {"url":…} for /pictures/1.png through
    // /pictures/count.png, joined with commas and ready for `marketplaceAnswer`. For example, 2
    // gives the links for 1.png and 2.png.
    QString pictureLinks(int count) const {
        QStringList links;
        for (int i = 1; i <= count; ++i)
            links << R"({"url":")" + backend.url(QStringLiteral("/pictures/%1.png").arg(i)).toString() + R"("})";
        return links.join(',');
    }

    // A scanned barcode in the store of the source, looked up against the answer when one is given.
    std::shared_ptr<const ViewCodeObject> barcode(std::optional<QByteArray> lookup,
                                                  CodeObjectDataSource source = CodeObjectDataSource::scanned) {
        // The code starts as a fresh EAN-13 scan of `digits`. Without a lookup answer it is viewed
        // as is, with no product, which the screen shows as "No connection".
        auto code = scan(digits, source, CodeSymbologies::EAN_13);
        // With an answer, the real lookup use case runs against the local backend, and its result
        // replaces the scanned code before being saved.
        if (lookup) {
            answer = test::FakeResponse::json(*lookup);
            // `waitFor` runs the event loop until the lookup's future resolves, so `found` is the
            // completed code object.
            const auto found = test::waitFor(
                locator.get<RetrieveProductFromBarcode>()->execute(std::dynamic_pointer_cast<const Barcode>(code)));
            code = found;
            // A memory source saves to the named in-memory repository, and any other source saves
            // to the default one. The rating test relies on this difference when it opens the same
            // product from memory.
            const auto store = source == CodeObjectDataSource::memory
                                   ? locator.get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository"))
                                   : locator.get<ScanRecordRepository>();
            // Saving is needed before opening. The retry test reads the record back by id, and
            // stored product pictures are written under that same id.
            test::waitFor(store->save(code));
        }
        return view(code, source);
    }

    // Copies the view and its data source into `params` and opens the screen. It returns false if
    // the open fails; otherwise it waits until the screen's model exists and holds the view.
    // Callers pass callbacks and flags through designated initialisers.
    bool openProduct(const std::shared_ptr<const ViewCodeObject>& shown, CodeResultParams params = {}) {
        params.codeObjectView = shown;
        params.dataSource = shown->dataSource();
        if (!open(params))
            return false;
        // The model is null until the page has loaded, so it is checked before `hasView` is
        // called.
        return test::waitUntil([this] { return model() && model()->hasView(); });
    }

    // The screen model is looked up by its object name under the root on each call, so a reopened
    // screen gives the new model. Before the page loads the result is null.
    ViewBarcodeProductScreenModel* model() const {
        return harness.root()->findChild<ViewBarcodeProductScreenModel*>(QStringLiteral("productResultModel"));
    }
    // Reads the "kind" entry of the model's section map. In these tests it is one of "empty",
    // "food", "cosmetic", "uncategorized" or "ecommerce".
    QString sectionKind() const { return model()->section().value(QStringLiteral("kind")).toString(); }
    // Returns a marker naming the item when the item is absent. A failed comparison then prints
    // which item was missing instead of dereferencing null.
    QString text(const QString& objectName) const {
        auto* found = harness.find<QQuickItem>(objectName);
        return found ? found->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
    }
    // An item counts as shown only when it exists, is visible and has a height above zero. A
    // visible row that has collapsed to zero height is therefore not shown.
    bool shown(const QString& objectName) const {
        auto* found = harness.find<QQuickItem>(objectName);
        return found && found->isVisible() && found->height() > 0;
    }
    // Taps the header picture and expects exactly one navigation, to the image-detail route. It
    // pops the router so the next case starts back on the result screen. The second signal
    // argument must hold the barcode alternative of the params variant, or std::get throws. When
    // no navigation happened, default params come back after the failed expectation.
    ImageDetailBarcodeParams tappedImage() {
        QSignalSpy opened(model(), &ViewBarcodeProductScreenModel::navigationRequested);
        model()->tapImage(qobject_cast<QQuickItem*>(harness.root()));
        EXPECT_EQ(opened.size(), 1);
        if (opened.isEmpty())
            return {};
        EXPECT_EQ(opened.first().at(0).toString(), QStringLiteral("/code-result/image-detail"));
        AppRouter::instance().pop();
        return std::get<ImageDetailBarcodeParams>(opened.first().at(1).value<ImageDetailParams>().params);
    }
    // Scrolls the result to its bottom. For example, a content height of 2000 in an 844-high view
    // sets contentY to 1156; content shorter than the view clamps it to 0.
    void scrollToEnd() {
        auto* scroll = item(QStringLiteral("resultScroll"));
        scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
        settle();
    }
    // Resizes the window, keeping the height of 844, and sets the root item's width as well so the
    // layout reflows at the new width. The marketplace test narrows it to 320 to check the shorter
    // description.
    void resize(int width) {
        harness.window()->resize(width, 844);
        qobject_cast<QQuickItem*>(harness.root())->setWidth(width);
        settle();
    }

    // The fake clock lets a test move past the survey card's delay with `clock->advance` instead
    // of waiting in real time.
    test::ScopedFakeClock clock;
    test::ScopedConfiguration configuration;
    test::FakeHttpServer backend;
    // Until a test chooses another, every lookup is answered with the no-product result.
    test::FakeResponse answer = test::FakeResponse::json(noProductAnswer);
};

// With `onScanAgain` set, the empty card's button reads "Scan now" and calls back once per tap.
TEST_F(ProductResultScreenTest, ABarcodeWhoseLookupFoundNothingOffersAnotherScan) {
    int scansAgain = 0;
    ASSERT_TRUE(openProduct(barcode(noProductAnswer), {.onScanAgain = [&] { ++scansAgain; }}));

    EXPECT_EQ(sectionKind(), QStringLiteral("empty"));
    EXPECT_EQ(text("emptyProductTitle"), QStringLiteral("Try with a different code."));
    EXPECT_EQ(text("emptyProductText"), QStringLiteral("+310M products in our database!"));
    EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Scan now"));
    // With no product, the header shows "Unknown" above the code's digits.
    EXPECT_EQ(model()->header().value("topText"), QStringLiteral("Unknown"));
    EXPECT_EQ(model()->header().value("name"), digits);
    EXPECT_FALSE(shown("allergenRow"));
    EXPECT_FALSE(shown("marketplaceFooter"));
    saveScreenshots(QStringLiteral("product_not_found"));

    tap(QStringLiteral("emptyProductButton"));
    EXPECT_EQ(scansAgain, 1);
    // Even after the survey delay has passed on the fake clock, an empty result shows no survey
    // card; the food test shows the opposite.
    clock->advance(ResultSurveyCompanion::cardDelay);
    settle();
    EXPECT_FALSE(model()->survey()->property("showSurveyCard").toBool());
}

TEST_F(ProductResultScreenTest, ARetryThatFindsFoodShowsItInPlaceAndTellsTheOpener) {
    int updates = 0;
    // The code is never looked up, so the screen opens on the "No connection" card with a "Try
    // Again" button.
    const auto offline = barcode(std::nullopt);
    ASSERT_TRUE(openProduct(offline, {.onProductUpdated = [&] { ++updates; }}));
    EXPECT_EQ(text("emptyProductTitle"), QStringLiteral("No connection"));
    EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Try Again"));
    saveScreenshots(QStringLiteral("product_no_connection"));

    // A failing lookup keeps the card and tells nobody.
    answer = test::FakeResponse::json(R"({"error":{"status":"INTERNAL","message":"down"}})", 500);
    tap(QStringLiteral("emptyProductButton"));
    // A failing retry changes no section, so the end of the loading overlay is what marks it as
    // done.
    ASSERT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));
    EXPECT_EQ(sectionKind(), QStringLiteral("empty"));
    EXPECT_EQ(updates, 0);

    // The second tap gets the food answer. The section turns to "food" in place, and
    // `onProductUpdated` runs exactly once, because the failed retry above did not count.
    answer = test::FakeResponse::json(foodAnswer);
    tap(QStringLiteral("emptyProductButton"));
    ASSERT_TRUE(test::waitUntil([this] { return sectionKind() == QStringLiteral("food"); }));
    ASSERT_TRUE(test::waitUntil([&] { return updates == 1; }));
    EXPECT_TRUE(CommonLoadingOverlay::instance().loader().isEmpty());
    EXPECT_EQ(model()->header().value("scoreImageAsset"), QStringLiteral("qrc:/assets/images/nutriScoreB.png"));
    EXPECT_EQ(model()->header().value("name"), QStringLiteral("Crunchy Muesli"));

    // One view event is logged when the screen opens on the empty card, with api_type "Empty", and
    // another when the retry shows the food, with api_type "Food" and its score.
    const auto viewed = events(QStringLiteral("view_result_screen_barcode"));
    ASSERT_EQ(viewed.size(), 2);
    EXPECT_EQ(viewed[0].parameters->value("api_type"), Value("Empty"));
    EXPECT_EQ(viewed[1].parameters->value("api_type"), Value("Food"));
    EXPECT_EQ(viewed[1].parameters->value("nutriscore_value"), Value("b"));
    EXPECT_EQ(viewed[1].parameters->value("show_ingredients"), Value("yes"));
    // Reading the record back by the opened id shows that the retry also saved the found product
    // to the store.
    const auto stored = std::dynamic_pointer_cast<const Barcode>(
        test::waitFor(locator.get<ScanRecordRepository>()->read(offline->id())));
    EXPECT_TRUE(stored->isProductRetrieved());
}

TEST_F(ProductResultScreenTest, AFoodProductShowsItsSectionsAndTheSurveyAfterFourSeconds) {
    // `fromScanner` makes the rating prompt fire with the "Barcode result found" trigger. Opened
    // without it, the same product gives "Open code from history".
    ASSERT_TRUE(openProduct(barcode(foodAnswer), {.fromScanner = true}));
    EXPECT_EQ(sectionKind(), QStringLiteral("food"));
    EXPECT_TRUE(shown("allergenRow"));
    EXPECT_TRUE(shown("ingredientsPanel"));
    EXPECT_TRUE(shown("valuesPanel"));
    EXPECT_TRUE(shown("scoresPanel"));
    // Only the spans of the backend's text become bold; the picture tag is text.
    const QString ingredients = text("ingredientsText");
    EXPECT_TRUE(ingredients.contains(QStringLiteral("<b>milk</b>"))) << ingredients.toStdString();
    EXPECT_TRUE(ingredients.contains(QStringLiteral("&lt;img"))) << ingredients.toStdString();
    // The first nutrient is fat, with quantity 0, which is formatted with one decimal and a gram
    // unit.
    EXPECT_EQ(text("nutrientQuantity"), QStringLiteral("0.0g"));
    EXPECT_FALSE(shown("marketplaceFooter"));
    ASSERT_FALSE(events(QStringLiteral("show_rating_modal")).isEmpty());
    EXPECT_EQ(events(QStringLiteral("show_rating_modal")).first().parameters->value("rating_modal_trigger"),
              Value("Barcode result found"));
    saveScreenshots(QStringLiteral("product_food"));
    // The scores panel lies below the fold, so the page is scrolled for its screenshot and then
    // scrolled back to the top for the survey screenshot.
    scrollToEnd();
    saveScreenshots(QStringLiteral("product_food_scores"));
    item(QStringLiteral("resultScroll"))->setProperty("contentY", 0);

    // Moving the fake clock by the card delay is what brings up the survey card for a food result.
    clock->advance(ResultSurveyCompanion::cardDelay);
    ASSERT_TRUE(test::waitUntil([this] { return model()->survey()->property("showSurveyCard").toBool(); }));
    settle();
    saveScreenshots(QStringLiteral("product_survey"));
}

TEST_F(ProductResultScreenTest, ALongProductNameWrapsWhileThePictureAndBadgesKeepTheirPlace) {
    // The English words make the name wrap, and the long German compound at the end is a single
    // word wider than most lines, which tests wrapping inside a word.
    const QByteArray longName =
        "Extra crunchy organic wholegrain muesli with roasted hazelnuts, almonds and dried cranberries, "
        "Familienpackungsgrößenvorteilsangebot";
    // Each case names the header, the name item and the item that must keep its place. The food
    // header keeps its score image 24 px in from the header's end, and the marketplace header
    // keeps its rating row flush with the end.
    const struct {
        const char* name;
        QByteArray answer;
        const char* header;
        const char* nameItem;
        const char* keptItem;
        // How far the kept item's end sits from the header's end.
        qreal keptInset;
    } cases[] = {
        {"food", QByteArray(foodAnswer).replace("Crunchy Muesli", longName), "productBarcodeHeader", "barcodeName",
         "barcodeScoreImage", 24},
        {"marketplace", marketplaceAnswer(pictureLinks(1)).replace("Stoneware Mug", longName), "productHeader",
         "productName", "headerRatingRow", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Both cases open in the same fixture, one after the other; each open replaces the page.
        ASSERT_TRUE(openProduct(barcode(each.answer)));
        auto* header = item(QString::fromLatin1(each.header));
        ASSERT_TRUE(header);
        auto* name = header->findChild<QQuickItem*>(QString::fromLatin1(each.nameItem));
        auto* kept = header->findChild<QQuickItem*>(QString::fromLatin1(each.keptItem));
        ASSERT_TRUE(name && kept);
        // The check waits until the name has wrapped onto more than one line, so the geometry
        // below is that of the wrapped layout.
        ASSERT_TRUE(test::waitUntil([&] { return name->property("lineCount").toInt() > 1; }));
        // The content area is the window inset 16 px on each side. The header must span exactly
        // this area, and the name and kept item must stay inside it.
        const QRectF window(16, 0, harness.window()->width() - 32, harness.window()->height());
        const QRectF headerBox = header->mapRectToScene(QRectF(0, 0, header->width(), header->height()));
        EXPECT_EQ(headerBox.left(), window.left());
        EXPECT_EQ(headerBox.right(), window.right());
        EXPECT_TRUE(window.contains(name->mapRectToScene(QRectF(0, 0, name->width(), name->height()))));
        EXPECT_TRUE(kept->isVisible());
        const QRectF keptBox = kept->mapRectToScene(QRectF(0, 0, kept->width(), kept->height()));
        EXPECT_TRUE(window.contains(keptBox));
        // The kept item's right edge is compared exactly. For example, with the food case it must
        // sit 24 px left of the content area's right edge.
        EXPECT_EQ(keptBox.right(), window.right() - each.keptInset);
        saveScreenshots(QStringLiteral("product_long_name_") + QLatin1String(each.name));
    }
}

// The section panel starts open. One click on its row closes it, and a second click opens it
// again.
TEST_F(ProductResultScreenTest, TheDropdownClosesAndOpensItsPanel) {
    ASSERT_TRUE(openProduct(barcode(foodAnswer)));
    auto* row = harness.find<QQuickItem>(QStringLiteral("dropdownRow"));
    ASSERT_NE(row, nullptr);
    // The row's parent item is the panel that carries the `open` property.
    auto* panel = row->parentItem();
    EXPECT_TRUE(panel->property("open").toBool());
    // The close is waited for because the panel's state may change only after the click has been
    // processed.
    harness.click(row);
    EXPECT_TRUE(test::waitUntil([&] { return !panel->property("open").toBool(); }));
    harness.click(row);
    EXPECT_TRUE(panel->property("open").toBool());
}

// From the keys alone: Tab stops on every action, section and offer in reading order, each
// outlined with the page scrolled to it, and Enter on an offer opens it as a tap does.
TEST_F(ProductResultScreenTest, TabStopsOnEveryControlOfAnOfferInReadingOrderAndEnterTakesIt) {
    // Two picture links give the carousel three pages, including the first page for the code's own
    // image.
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(pictureLinks(2)))));
    // Named as the page it is in the app, whose clicks the check expects.
    harness.root()->setObjectName(QStringLiteral("page:/code-result"));
    settle();
    QQuickWindow* window = harness.window();
    // The named control that holds the keys.
    const auto focusedControl = [window] {
        QQuickItem* control = window->activeFocusItem();
        while (control && control->objectName().isEmpty())
            control = control->parentItem();
        return control;
    };
    QStringList reached;
    QQuickItem* first = nullptr;
    // Tab is pressed until focus comes back to the first item it reached, which ends one full
    // cycle, or until 40 presses have been made.
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(window, Qt::Key_Tab);
        settle();
        if (window->activeFocusItem() == first)
            break;
        if (!first)
            first = window->activeFocusItem();
        QQuickItem* control = focusedControl();
        ASSERT_NE(control, nullptr);
        reached << control->objectName();
        // Each stop must be outlined and scrolled into view; the failing control's name is printed
        // with the failure.
        EXPECT_TRUE(test::keysComeToShowOn(window, control)) << control->objectName().toStdString();
    }
    // "dropdownRow" appears four times because each collapsible section header is a row of that
    // name. The list covers the top actions, the carousel, each section header and its controls,
    // the first two price boxes, the first three sellers, the first result box and the footer.
    const QStringList expected{"resultCloseButton", "resultShareButton", "resultFavoriteButton", "productCarousel",
                               "dropdownRow", "descriptionMoreInfo", "dropdownRow", "scoreBody", "dropdownRow",
                               "priceBox0", "priceBox1", "dropdownRow", "sellerRow0", "sellerRow1", "sellerRow2",
                               "resultBox0_0", "footerButton"};
    // The expected names must appear as an ordered subsequence of `reached`, with other stops
    // allowed in between. Each name is searched from just after the previous match. For example, a
    // match at index 3 moves `from` to 4, and a miss leaves `from` where it was so the later names
    // are still checked.
    qsizetype from = 0;
    for (const QString& name : expected) {
        const qsizetype at = reached.indexOf(name, from);
        EXPECT_GE(at, 0) << name.toStdString() << " not reached after " << from << " in " << reached.join(' ').toStdString();
        from = at >= 0 ? at + 1 : from;
    }

    // Shift+Tab walks focus back until the second seller row holds it, then Return is pressed on
    // that row.
    while (focusedControl()->objectName() != QLatin1String("sellerRow1"))
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    // Return on a seller row opens the marketplace link and logs the search event, just as a tap
    // would.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([this] { return links->opened.size() == 1; }));
    EXPECT_FALSE(events(QStringLiteral("search_on_amazon")).isEmpty());
}

// Both products open in one fixture; the second open replaces the first.
TEST_F(ProductResultScreenTest, ACosmeticAndAnUncategorisedProductShowTheirSections) {
    ASSERT_TRUE(openProduct(barcode(cosmeticAnswer)));
    EXPECT_EQ(sectionKind(), QStringLiteral("cosmetic"));
    EXPECT_EQ(text("periodText"), QStringLiteral("12 Months"));
    saveScreenshots(QStringLiteral("product_cosmetic"));

    ASSERT_TRUE(openProduct(barcode(uncategorizedAnswer)));
    EXPECT_EQ(sectionKind(), QStringLiteral("uncategorized"));
    // The uncategorised section's rows are lists of cell maps. The first row's first cell is
    // labelled "Barcode number", and the second row's first cell holds the country as its values.
    const auto rows = model()->section().value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toList().first().toMap().value("label"), QStringLiteral("Barcode number"));
    EXPECT_EQ(rows[1].toList().first().toMap().value("values"), QStringList{QStringLiteral("Germany")});
    EXPECT_EQ(model()->header().value("bottomText"), QStringLiteral("Germany"));
    saveScreenshots(QStringLiteral("product_uncategorized"));

    // Events from the open are cleared so that only the copy's own event is compared.
    analytics->events.clear();
    model()->copyProductRow(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), digits);
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Code copied to clipboard"));
    EXPECT_EQ(eventNames(), QStringList{QStringLiteral("copy_code")});
    // Copying row 1, the country row, still puts the code's digits on the clipboard, not the
    // country.
    model()->copyProductRow(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), digits);
}

// Opened without `fromScanner`, the offer still shows no survey once the delay passes, unlike the
// food result.
TEST_F(ProductResultScreenTest, AMarketplaceOfferShowsItsCarouselRatingAndNoSurvey) {
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(pictureLinks(2)))));
    EXPECT_EQ(sectionKind(), QStringLiteral("ecommerce"));
    EXPECT_TRUE(shown("productHeader"));
    EXPECT_FALSE(shown("productBarcodeHeader"));
    const QStringList pictures = model()->headerPictures();
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_TRUE(pictures[0].startsWith(QStringLiteral("image://")));
    EXPECT_TRUE(pictures[1].contains(QStringLiteral("networkpicture")));
    // The dots row holds one child per picture plus one further child item.
    EXPECT_EQ(harness.find<QQuickItem>(QStringLiteral("carouselDots"))->childItems().size(), 3 + 1);
    EXPECT_EQ(text("headerRating"), QStringLiteral("4"));
    EXPECT_EQ(text("ratingText"), QStringLiteral("4"));
    ASSERT_FALSE(events(QStringLiteral("view_result_screen_barcode")).isEmpty());
    EXPECT_EQ(events(QStringLiteral("view_result_screen_barcode")).first().parameters->value("api_type"),
              Value("Ecommerce"));
    EXPECT_TRUE(shown("marketplaceFooter"));

    auto* description = harness.find<QQuickItem>(QStringLiteral("descriptionText"));
    ASSERT_NE(description, nullptr);
    // The seven description lines are cut to five at the default width and reported as truncated.
    EXPECT_EQ(description->property("lineCount").toInt(), 5);
    EXPECT_TRUE(description->property("truncated").toBool());
    settle();
    saveScreenshots(QStringLiteral("product_marketplace"));
    scrollToEnd();
    saveScreenshots(QStringLiteral("product_marketplace_offers"));

    // At a width of 320 the same description is cut to three lines.
    resize(320);
    EXPECT_EQ(description->property("lineCount").toInt(), 3);

    clock->advance(ResultSurveyCompanion::cardDelay);
    settle();
    EXPECT_FALSE(model()->survey()->property("showSurveyCard").toBool());

    // An offer with no images shows only the code's own picture, and a rating of 4.5 is printed
    // with its fraction.
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(QString(), 4.5))));
    EXPECT_EQ(text("headerRating"), QStringLiteral("4.5"));
    EXPECT_EQ(model()->headerPictures().size(), 1);
}

// An offer as an attacker may send it: a rating past every whole number and a currency symbol
// and a name that hold a right-to-left override. The rating is held within range, the override
// shows as its code point, and nothing leaves its card.
TEST_F(ProductResultScreenTest, AnOfferOfOutsizedNumbersAndBidiControlsShowsThemPlainly) {
    ASSERT_TRUE(openProduct(barcode(R"({"result":{"type":"amazon","ean":"4006381333931","name":"Mug\u202Efdp.exe",
        "rating":1e308,"mainPrice":0,"mainPriceDiscount":1e308,"mainPriceSymbol":"\u202E$"}})")));
    EXPECT_EQ(text("productName"), QStringLiteral("Mug<U+202E>fdp.exe"));
    // The 1e308 rating is shown as the largest signed 64-bit value rather than in exponent form,
    // in both the header and the score row.
    EXPECT_EQ(text("headerRating"), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(text("ratingText"), QStringLiteral("9223372036854775807"));
    // The override in the symbol shows as its code point, and a zero price is printed with two
    // decimals.
    EXPECT_EQ(text("priceText"), QStringLiteral("<U+202E>$0.00"));
    const auto sceneRect = [this](const QString& name) {
        QQuickItem* found = item(name);
        return found ? found->mapRectToScene(QRectF(QPointF(), found->size())) : QRectF();
    };
    // The rating text must end before the link glyph begins, so the two never overlap.
    EXPECT_LT(sceneRect(QStringLiteral("ratingText")).right(), sceneRect(QStringLiteral("scoreLinkGlyph")).left());
    EXPECT_LE(sceneRect(QStringLiteral("priceText")).right(), sceneRect(QStringLiteral("priceBox0")).right());
    saveScreenshots(QStringLiteral("product_outsized_offer"));
}

// Every shown item of that name under `from`.
void collectShown(QQuickItem* from, const QString& name, QList<QQuickItem*>& found) {
    // Searches depth first in child order and skips invisible items together with their whole
    // subtrees, so an item under a hidden parent is never collected.
    for (QQuickItem* child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found << child;
        collectShown(child, name, found);
    }
}

// Starts at the parent, so the item itself never matches. Names match by prefix, so "priceBox"
// finds "priceBox0" or "priceBox1". Null comes back when no ancestor matches.
QQuickItem* ancestorNamed(QQuickItem* item, const QString& prefix) {
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->objectName().startsWith(prefix))
            return up;
    }
    return nullptr;
}

// The item's own box, at its current size, in scene coordinates.
QRectF sceneRectOf(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

// Outsized numbers as product data may bring them: each number keeps to its row, box or card, and
// draws within its own width, whole or elided with "…"; the labels beside them keep their place.
TEST_F(ProductResultScreenTest, OutsizedNumbersFitTheirPlacesOrEndInAnEllipsis) {
    // Each product carries numbers near the limits of a double, and `numbers` is how many matching
    // items must be visible. A count of zero found would otherwise let the per-item checks pass
    // trivially.
    const struct {
        const char* name;
        QByteArray answer;
        int numbers;
    } products[] = {
        {"nutrients",
         classic(R"("fromApi":"OpenFood","name":"Muesli","openFoodFactsInformation":{"nutrientInformation":
            {"fat":["low",1e308],"salt":["high",-1e308],"saturated-fat":["moderate",-1.5e307],"sugars":["high",4e306]}})"),
         4},
        {"offer",
         R"({"result":{"type":"amazon","ean":"4006381333931","name":"Mug","rating":1e308,"mainPrice":1e19,
            "mainPriceOriginal":1e308,"mainPriceDiscount":1e308,"mainPriceSymbol":"$","secondaryPrice":-1e308,
            "secondarySymbol":"EUR","moreSellersNew":[{"name":"Shop A","price":1e308,"symbol":"$"},
            {"name":"A shop with a name of several words","price":1e19,"symbol":"$"}]}})",
         // Two prices, their captions (the list price and "Pre-owned"), the discount, two sellers and
         // the two ratings.
         9},
        {"period after opening",
         classic(R"("fromApi":"OpenBeauty","name":"Cream","openBeautyFactsInformation":
            {"ingredientList":"Aqua","paoInMonths":1e308})"),
         1},
    };
    // Pairs the object name of a number with the name prefix of the ancestor it must stay inside.
    // Several numbers share "priceBox", and the names are matched by prefix against that ancestor.
    const std::pair<QString, QString> places[] = {
        {QStringLiteral("nutrientQuantity"), QStringLiteral("nutrientItem")},
        {QStringLiteral("priceText"), QStringLiteral("priceBox")},
        {QStringLiteral("discountText"), QStringLiteral("priceBox")},
        {QStringLiteral("priceCaption"), QStringLiteral("priceBox")},
        {QStringLiteral("sellerPrice"), QStringLiteral("sellerRow")},
        {QStringLiteral("headerRating"), QStringLiteral("productHeader")},
        {QStringLiteral("ratingText"), QStringLiteral("scoreBody")},
        {QStringLiteral("periodText"), QStringLiteral("cosmeticCard")},
    };
    // The label on the same row as a number.
    const QHash<QString, QString> labels{{QStringLiteral("nutrientQuantity"), QStringLiteral("nutrientText")},
                                         {QStringLiteral("sellerPrice"), QStringLiteral("sellerName")}};
    // Each product is checked in both the light and the dark theme, since a theme change can
    // reflow the text.
    const auto theme = locator.get<ThemeCubit>();
    for (const auto& product : products) {
        SCOPED_TRACE(product.name);
        ASSERT_TRUE(openProduct(barcode(product.answer)));
        // The theme is set through its cubit and the window is settled before any geometry is
        // read.
        for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
            SCOPED_TRACE(mode == ThemeMode::light ? "light" : "dark");
            theme->setValue(mode);
            settle();
            int numbers = 0;
            for (const auto& [name, placeName] : places) {
                QList<QQuickItem*> shownNumbers;
                // Search starts from the window's content item, so every visible copy of a name on
                // the page is checked, not just the first one.
                collectShown(harness.window()->contentItem(), name, shownNumbers);
                for (QQuickItem* number : shownNumbers) {
                    ++numbers;
                    const QString text = number->property("text").toString();
                    SCOPED_TRACE(name.toStdString() + " " + text.left(40).toStdString());
                    // A number whose ancestor is missing fails the case outright, because the
                    // containment check needs a box to compare against.
                    QQuickItem* place = ancestorNamed(number, placeName);
                    ASSERT_NE(place, nullptr);
                    const QRectF drawn = sceneRectOf(number);
                    // Half a pixel of slack on each side absorbs fractional layout positions.
                    EXPECT_TRUE(sceneRectOf(place).adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn));
                    EXPECT_GE(drawn.left(), 0);
                    EXPECT_LE(drawn.right(), harness.window()->width());
                    // The drawn text must fit its own width. When its natural width is larger than
                    // the item's width, the text must be elided and report itself as truncated.
                    EXPECT_LE(number->property("contentWidth").toReal(), number->width() + 0.5);
                    if (number->property("implicitWidth").toReal() > number->width() + 0.5) {
                        EXPECT_TRUE(number->property("truncated").toBool());
                    }
                    // For nutrients and seller prices, the label on the same row must keep more
                    // than a third of the row's width and must end before the number starts.
                    if (labels.contains(name)) {
                        QQuickItem* label = nullptr;
                        // The loop keeps the last sibling with the label's name, leaving null if
                        // no sibling has that name.
                        for (QQuickItem* sibling : number->parentItem()->childItems())
                            label = sibling->objectName() == labels.value(name) ? sibling : label;
                        ASSERT_NE(label, nullptr);
                        EXPECT_GT(label->width(), place->width() / 3);
                        EXPECT_LE(sceneRectOf(label).right(), drawn.left());
                    }
                }
            }
            // The count is compared for each theme, so a number that disappears in one theme is
            // caught.
            EXPECT_EQ(numbers, product.numbers);
        }
        saveScreenshots(QStringLiteral("product_outsized_") + QString::fromLatin1(product.name).replace(' ', '_'));
        // The theme is reset to light so the next product starts in the same theme.
        theme->setValue(ThemeMode::light);
    }
}

// An offer with a link shares the link text directly. A result without a product opens the export
// options sheet instead.
TEST_F(ProductResultScreenTest, ShareSendsTheProductLinkOrOpensTheExportSheet) {
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(QString()))));
    tap(QStringLiteral("resultShareButton"));
    ASSERT_TRUE(test::waitUntil([this] { return sheet->requests.size() == 1; }));
    EXPECT_EQ(sheet->requests.first().text,
              QStringLiteral("Check this out on Amazon\nhttps://www.amazon.com/dp/B0001?tag=x"));
    const auto shared = events(QStringLiteral("share_result"));
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared.first().parameters->value("scan_result_sharing_option"), Value("urlAmazon"));
    EXPECT_EQ(shared.first().parameters->value("scan_result_code_type_shared"), Value("Barcode"));
    // The share shows the loading overlay, which is waited out before the next product opens.
    ASSERT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));

    ASSERT_TRUE(openProduct(barcode(noProductAnswer)));
    // The overlays are added before the share is tapped, and with them the share button opens a
    // sheet of options.
    addOverlays();
    tap(QStringLiteral("resultShareButton"));
    QObject* options = openedSheet();
    ASSERT_NE(options, nullptr);
    // The options sheet leaves the share request count at the one request made for the marketplace
    // offer.
    EXPECT_EQ(sheet->requests.size(), 1);
}

TEST_F(ProductResultScreenTest, TheMarketplaceFooterOpensTheAppLinkOnlineAndWarnsOffline) {
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(QString()))));
    QQuickItem* button = item(QStringLiteral("marketplaceFooter"))->findChild<QQuickItem*>(QStringLiteral("footerButton"));
    ASSERT_NE(button, nullptr);
    // The kit's button shows that it is held down.
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    // The pressed wash starts fully transparent, shows while the mouse is held down on the button,
    // and clears again after the release.
    QQuickItem* wash = button->findChild<QQuickItem*>(QStringLiteral("commonButtonPressed"));
    ASSERT_NE(wash, nullptr);
    EXPECT_EQ(wash->opacity(), 0);
    QTest::mousePress(harness.window(), Qt::LeftButton, {}, centre);
    EXPECT_GT(wash->opacity(), 0);
    // The mouse is dragged off the button to near the top of the window and released there.
    // Nothing opens from this, which the later count of one opened link confirms.
    QTest::mouseMove(harness.window(), QPoint(centre.x(), 2));
    QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, QPoint(centre.x(), 2));
    EXPECT_EQ(wash->opacity(), 0);
    // Offline, a click on the footer opens the offline alert and logs no search event.
    connectivity->connected = false;
    harness.click(button);
    // The alert is found by object name, and the wait lasts until its `opened` property turns
    // true.
    ASSERT_TRUE(test::waitUntil([this] { return harness.find<QObject>("offlineAlert")->property("opened").toBool(); }));
    EXPECT_TRUE(events(QStringLiteral("search_on_amazon")).isEmpty());
    QMetaObject::invokeMethod(harness.find<QObject>("offlineAlert"), "close");

    // Offline, `goToAmazon` from the score row opens a no-connection dialog that cannot be
    // dismissed.
    model()->goToAmazon(QStringLiteral("score"));
    ASSERT_TRUE(test::waitUntil([this] { return harness.find<QObject>("noConnectionDialog")->property("opened").toBool(); }));
    EXPECT_FALSE(harness.find<QObject>("noConnectionDialog")->property("dismissible").toBool());
    QMetaObject::invokeMethod(harness.find<QObject>("noConnectionDialog"), "close");

    // Back online, the click opens the app-scheme link and logs the search event with the "CTA"
    // button value.
    connectivity->connected = true;
    harness.click(button);
    ASSERT_TRUE(test::waitUntil([this] { return links->opened.size() == 1; }));
    // The app link is the answer's link with the marketplace app's scheme put in front of it.
    EXPECT_EQ(links->opened.first().toString(), QStringLiteral("com.amazon.mobile.shopping://www.amazon.com/dp/B0001?tag=x"));
    ASSERT_FALSE(events(QStringLiteral("search_on_amazon")).isEmpty());
    EXPECT_EQ(events(QStringLiteral("search_on_amazon")).first().parameters->value("buttons_result_page_amazon"),
              Value("CTA"));

    // Without the shopping app, the web link.
    links->handledSchemes.remove(ViewBarcode::marketplaceAppScheme);
    // The name passed to `goToAmazon` is logged as the button value of the search event.
    model()->goToAmazon(QStringLiteral("seller3"));
    ASSERT_TRUE(test::waitUntil([this] { return links->opened.size() == 2; }));
    EXPECT_EQ(links->opened.last().toString(), QStringLiteral("https://www.amazon.com/dp/B0001?tag=x"));
    ASSERT_FALSE(events(QStringLiteral("search_on_amazon")).isEmpty());
    EXPECT_EQ(events(QStringLiteral("search_on_amazon")).last().parameters->value("buttons_result_page_amazon"),
              Value("seller3"));
}

// A marketplace link that no app here takes, or that the system does not open, says so as a link of a
// code does, in a dialog a tap outside leaves open; it is logged with the link and the digits.
TEST_F(ProductResultScreenTest, AMarketplaceLinkThatDoesNotOpenSaysSo) {
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(QString()))));
    QQuickItem* button = item(QStringLiteral("marketplaceFooter"))->findChild<QQuickItem*>(QStringLiteral("footerButton"));
    ASSERT_NE(button, nullptr);
    auto* dialog = harness.find<QObject>(QStringLiteral("linkUnavailableDialog"));
    ASSERT_NE(dialog, nullptr);
    // With no scheme handled, nothing is opened. When both schemes are handled but every open
    // fails, two opens are attempted, the app link and then the web link, before the dialog shows.
    const struct {
        const char* name;
        bool appTakesIt;
        qsizetype opened;
    } cases[] = {{"no app takes the link", false, 0}, {"the system does not open it", true, 2}};
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // The opener, its record of opened links and the error log are reset for each case, so the
        // counts below belong to that case alone.
        links->handledSchemes.clear();
        if (refusal.appTakesIt)
            links->handledSchemes << ViewBarcode::marketplaceAppScheme << QStringLiteral("https");
        links->openFails = refusal.appTakesIt;
        links->opened.clear();
        errorLog->errors.clear();

        harness.click(button);
        // The wait lasts until the dialog is open and an error has been logged, because the two
        // may happen in either order.
        ASSERT_TRUE(test::waitUntil([&] { return dialog->property("opened").toBool() && !errorLog->errors.isEmpty(); }));
        EXPECT_EQ(links->opened.size(), refusal.opened);
        auto* said = dialog->property("contentItem").value<QQuickItem*>()->findChild<QQuickItem*>("dialogText");
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->property("text").toString(), QStringLiteral("Unable to launch code"));
        EXPECT_FALSE(dialog->property("dismissible").toBool());
        // The logged line names the web link, not the app link, followed by the code's digits.
        EXPECT_EQ(errorLog->errors.last(), QStringLiteral("ProductLinkNotOpened: No app opens the product link "
                                                          "https://www.amazon.com/dp/B0001?tag=x for barcode ") +
                                               digits);
        QQuickItem* close = item(QStringLiteral("linkUnavailableDialogButton"));
        EXPECT_EQ(close->property("label").toString(), QStringLiteral("Close"));
        // Drawn once the dialog has faded in.
        test::waitUntil([&] { return static_cast<bool>(test::drawnAndUsable(harness.window(), close)); });
        // The result of the wait above is not checked itself; this assertion reports why the
        // button is not usable if it never becomes so.
        ASSERT_TRUE(test::drawnAndUsable(harness.window(), close));
        harness.click(close);
        // The case ends only when the dialog has closed, so the next case's click lands on the
        // footer and not on the dialog.
        ASSERT_TRUE(test::waitUntil([&] { return !dialog->property("visible").toBool(); }));
    }
}

// Opened from history, which is the default without `fromScanner`, the rating prompt is logged
// once with the history trigger.
TEST_F(ProductResultScreenTest, TheRatingIsAskedOncePerVisitByWhereTheResultCameFrom) {
    ASSERT_TRUE(openProduct(barcode(foodAnswer)));
    ASSERT_TRUE(test::waitUntil([this] { return events(QStringLiteral("show_rating_modal")).size() == 1; }));
    EXPECT_EQ(events(QStringLiteral("show_rating_modal")).first().parameters->value("rating_modal_trigger"),
              Value("Open code from history"));
    // A second first-shown call in the same visit adds no second prompt.
    model()->firstShown();
    settle();
    EXPECT_EQ(events(QStringLiteral("show_rating_modal")).size(), 1);

    // Even after the session flags are reset, a product opened from the in-memory store logs no
    // rating prompt.
    test::waitFor(locator.get<SessionStorageService>()->resetSessionFlags());
    analytics->events.clear();
    ASSERT_TRUE(openProduct(barcode(foodAnswer, CodeObjectDataSource::memory)));
    settle();
    EXPECT_TRUE(events(QStringLiteral("show_rating_modal")).isEmpty());
}

// The image detail offers the marketplace only for a barcode with a marketplace link to open.
TEST_F(ProductResultScreenTest, OnlyFoodCosmeticAndMarketplacePicturesZoom) {
    // Each case gives the expected zoom lock and whether the detail view offers the marketplace.
    // Zoom is locked for the uncategorised and no-product results, and the marketplace is offered
    // whenever the answer has a marketplace link, including the uncategorised product that carries
    // "marketPlaceUrl".
    const struct {
        const char* name;
        std::optional<QByteArray> answer;
        bool lockZoom;
        bool marketplace;
    } cases[] = {
        {"food", foodAnswer, false, false},
        {"uncategorised with a marketplace link",
         classic(R"("fromApi":"EAN","eanSearchInformation":{},"name":"Ball Pen","marketPlaceUrl":"www.amazon.com/dp/B2")"),
         true, true},
        {"cosmetic", cosmeticAnswer, false, false},
        {"marketplace", marketplaceAnswer(QString()), false, true},
        {"uncategorised", uncategorizedAnswer, true, false},
        {"no product", noProductAnswer, true, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(openProduct(barcode(c.answer)));
        // Events from the open are cleared so that the first tap event is the one this case
        // produced.
        analytics->events.clear();
        const auto detail = tappedImage();
        EXPECT_EQ(detail.lockZoom, c.lockZoom) << c.name;
        // `onMarketplace` is tested only for being set, since the detail view offers the
        // marketplace exactly when it is.
        EXPECT_EQ(static_cast<bool>(detail.onMarketplace), c.marketplace) << c.name;
        ASSERT_FALSE(events(QStringLiteral("tap_result_image")).isEmpty());
        EXPECT_EQ(events(QStringLiteral("tap_result_image")).first().parameters->value("tap_result_image_type"),
                  Value("Barcode"));
    }
}

TEST_F(ProductResultScreenTest, TheBarcodeNumberRowCopiesWithItsOwnToast) {
    ASSERT_TRUE(openProduct(barcode(noProductAnswer)));
    analytics->events.clear();
    model()->copyBarcodeNumber();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), digits);
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Code copied to clipboard"));
    EXPECT_EQ(eventNames(), QStringList{QStringLiteral("copy_code")});
}

// Pictures far larger than the carousel come in decoded to the page, not to their own size.
TEST_F(ProductResultScreenTest, AMarketplaceOfferOfHugePicturesDecodesThemToThePage) {
    // A 4000×4000 PNG is encoded once and served for every picture link.
    QImage huge(4000, 4000, QImage::Format_RGB32);
    huge.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Clearing the decoded image frees its pixels; only the PNG bytes are kept for the handler.
    ASSERT_TRUE(huge.save(&buffer, "PNG"));
    huge = QImage();
    // This handler replaces the fixture's own handler but still passes non-picture requests to
    // `answer`, so the lookup keeps working.
    backend.setHandler([&](const test::RecordedRequest& request) {
        if (!request.url.path().startsWith(QStringLiteral("/pictures/")))
            return answer;
        test::FakeResponse response;
        response.body = png;
        response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
        return response;
    });
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(pictureLinks(2)))));

    // Pages 1 and 2 hold the two links, while page 0 holds the code's own image.
    for (const int page : {1, 2}) {
        auto* pages = item(QStringLiteral("carouselPages"));
        pages->setProperty("currentIndex", page);
        QQuickItem* picture = nullptr;
        // Setting `currentIndex` brings the page into view, and the wait lasts until its picture
        // reports status 1, which is Image.Ready, allowing 20 seconds for the large decode.
        ASSERT_TRUE(test::waitUntil([&] {
            picture = harness.find<QQuickItem>(QStringLiteral("carouselPicture%1").arg(page));
            return picture && picture->property("status").toInt() == 1;
        }, 20s)) << page;
        EXPECT_GT(picture->property("implicitWidth").toReal(), 0) << page;
        // An implicit size no larger than the item's size shows the picture was decoded at page
        // size rather than at 4000 px.
        EXPECT_LE(picture->property("implicitWidth").toReal(), picture->width()) << page;
        EXPECT_LE(picture->property("implicitHeight").toReal(), picture->height()) << page;
    }
}

// A stored product picture of any size comes in decoded to the card; one beyond the pixel cap gives
// way to the code image, decoded to the carousel's page.
TEST_F(ProductResultScreenTest, StoredPicturesAreDecodedToTheCard) {
    // Each case writes a large PNG as the record's stored product picture before the screen opens.
    const struct {
        const char* name;
        QByteArray answer;
        QSize stored;
    } cases[] = {
        {"food", foodAnswer, {5600, 5600}},
        {"marketplace", marketplaceAnswer(QString()), {9000, 9000}},
    };
    for (const auto& each : cases) {
        const auto shown = barcode(each.answer);
        // The stored picture's path is built from the platform's storage path and the record id,
        // the same id that the screen opens.
        PrivateFiles::write(RecordImagePaths::productImage(locator.get<PlatformIOProvider>()->path(), shown->id()),
                            test::largePng(each.stored, Qt::darkCyan));
        ASSERT_TRUE(openProduct(shown)) << each.name;
        // Decoding large files may take a while, so the check is first waited for for up to 20
        // seconds and then asserted once more to print the case's name.
        EXPECT_TRUE(test::waitUntil([&] { return test::recordPicturesDecodedToTheirSize(harness.window()); }, 20s))
            << each.name;
        EXPECT_TRUE(test::recordPicturesDecodedToTheirSize(harness.window())) << each.name;
    }
}

// A product picture the server answers empty or cut: the carousel shows the code image in its
// place, the server is asked for the picture once, why it is not shown is logged once, and no
// place asks for it again while the page stands.
TEST_F(ProductResultScreenTest, APictureTheServerAnswersEmptyOrCutIsAskedForOnce) {
    // The empty body and the half-cut PNG each bring a different cause, and the one logged line
    // must contain that cause.
    const QByteArray png = picture(Qt::darkCyan);
    const struct {
        const char* name;
        QByteArray body;
        const char* cause;
    } cases[] = {
        {"empty", {}, "the product picture was not kept"},
        {"cut", png.left(png.size() / 2), "cannot be shown"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The handler is set anew for each case. It serves the primary picture from the current
        // case and passes every other request to `answer`.
        backend.setHandler([&](const test::RecordedRequest& request) {
            if (request.url.path() != QStringLiteral("/primary.png"))
                return answer;
            return test::FakeResponse{200, {{"Content-Type", "image/png"}}, each.body, {}, -1};
        });
        // The request count before the case is kept so that only this case's requests are counted
        // below.
        const qsizetype asked = backend.requests().size();
        test::CapturedLog log;
        // The replacement adds a "primaryImage" link right after the empty images array that
        // `marketplaceAnswer(QString())` produces.
        const auto shown = barcode(marketplaceAnswer(QString()).replace(
            "\"images\":[]", "\"images\":[],\"primaryImage\":\"" + backend.url(QStringLiteral("/primary.png")).toEncoded() + '"'));
        // The image cache's generation is read before opening and must be unchanged once the page
        // settles.
        const int generation = RecordImageCache::instance().generation();
        ASSERT_TRUE(openProduct(shown));
        // The wait lasts until either the picture or its fallback has drawn at a non-zero size,
        // because which one ends up drawn is what the case is about.
        ASSERT_TRUE(test::waitUntil([&] {
            auto* picture = harness.find<QQuickItem>(QStringLiteral("carouselPicture0"));
            auto* fallback = harness.find<QQuickItem>(QStringLiteral("carouselFallback0"));
            const auto drawn = [](QQuickItem* item) {
                return item && item->isVisible() && item->property("status").toInt() == 1 &&
                       item->property("implicitWidth").toInt() > 0;
            };
            return drawn(picture) || drawn(fallback);
        }));
        // Whatever the window does meanwhile is done before the counts are read.
        settle();
        // Only requests made after `asked` are counted, and the primary picture must be among them
        // exactly once.
        const QList<test::RecordedRequest> requests = backend.requests().mid(asked);
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                                [](const auto& request) { return request.url.path() == QStringLiteral("/primary.png"); }),
                  1);
        EXPECT_EQ(RecordImageCache::instance().generation(), generation);
        // The log lines tagged with this record's id, together with the not-kept message, must add
        // up to exactly one line. The first five log messages are printed if they do not.
        const QStringList lines = log.messages().filter(QStringLiteral("Tag: ") + shown->id().value()) +
                                  log.messages().filter(QStringLiteral("the product picture was not kept"));
        ASSERT_EQ(lines.size(), 1) << log.messages().mid(0, 5).join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains(QString::fromLatin1(each.cause))) << lines.first().toStdString();
    }
}

// A click on the header's picture, a press and release through the window as a mouse gives them,
// opens the pictures, on every page of a carousel too; a drag on the carousel swipes it and opens
// nothing.
TEST_F(ProductResultScreenTest, AClickOnTheHeadersPictureOpensThePicturesAndADragSwipesTheCarousel) {
    // Each case names the item to click and the carousel page to reach first. Page 0 needs no
    // swipe.
    const struct {
        const char* name;
        QByteArray answer;
        const char* picture;
        int page;
    } cases[] = {
        {"food", foodAnswer, "barcodeImageBox", 0},
        {"marketplace, first page", marketplaceAnswer(pictureLinks(2)), "carouselPages", 0},
        {"marketplace, second page", marketplaceAnswer(pictureLinks(2)), "carouselPages", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openProduct(barcode(c.answer)));
        QQuickItem* picture = item(QString::fromLatin1(c.picture));
        // Clicks are sent only once the item is drawn and able to take input.
        ASSERT_TRUE(
            test::waitUntil([&] { return static_cast<bool>(test::drawnAndUsable(harness.window(), picture)); }));
        const QPoint middle = picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)).toPoint();
        // The swipe presses 150 px right of the middle and then makes 15 moves of 20 px, 16 ms
        // apart, ending 150 px left of the middle, a 300 px drag to the left.
        if (c.page > 0) {
            QTest::mousePress(harness.window(), Qt::LeftButton, {}, middle + QPoint(150, 0));
            for (int step = 1; step <= 15; ++step)
                QTest::mouseMove(harness.window(), middle + QPoint(150 - 20 * step, 0), 16);
            QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, middle - QPoint(150, 0), 16);
            ASSERT_TRUE(test::waitUntil([&] {
                return picture->property("currentIndex").toInt() == c.page && !picture->property("moving").toBool();
            }));
            // The swipe itself must log no picture tap.
            EXPECT_TRUE(events(QStringLiteral("tap_result_image")).isEmpty());
        }
        ASSERT_TRUE(test::drawnAndUsable(harness.window(), picture));
        // After a swipe the click lands on the same middle point, now on the new page, and must
        // still open the picture detail.
        QSignalSpy opened(model(), &ViewBarcodeProductScreenModel::navigationRequested);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, middle);
        ASSERT_TRUE(test::waitUntil([&] { return opened.size() == 1; }));
        EXPECT_EQ(opened.first().at(0).toString(), QStringLiteral("/code-result/image-detail"));
        EXPECT_EQ(events(QStringLiteral("tap_result_image")).size(), 1);
        // Each case pops the detail route and clears events, so the next case counts its own tap
        // from zero.
        AppRouter::instance().pop();
        analytics->events.clear();
    }
}

// Every picture that cannot be shown shows its place-holder: a stored product picture that is
// refused gives way to the code image, a link that fails or brings no picture shows the product
// icon. Each link the carousel holds is fetched once as the product opens, and each failure logged once.
TEST_F(ProductResultScreenTest, EveryPictureThatCannotBeShownShowsItsPlaceholder) {
    // One good picture is served, and the handler also serves a 404 for "missing" and a half-cut
    // PNG for "cut".
    const QByteArray good = picture(Qt::darkCyan);
    backend.setHandler([&](const test::RecordedRequest& request) {
        const QString path = request.url.path();
        if (!path.startsWith(QStringLiteral("/pictures/")))
            return answer;
        if (path.endsWith(QStringLiteral("/missing.png")))
            return test::FakeResponse{404, {}, "gone", {}, -1};
        test::FakeResponse response;
        // A path ending in "/cut.png" gets only the first half of the good PNG's bytes.
        response.body = path.endsWith(QStringLiteral("/cut.png")) ? good.left(good.size() / 2) : good;
        response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
        return response;
    });
    QStringList links;
    // The three links fill carousel pages 1 to 3, after the stored picture on page 0.
    for (const char* name : {"good.png", "missing.png", "cut.png"})
        links << R"({"url":")" + backend.url(QStringLiteral("/pictures/") + QLatin1String(name)).toString() + R"("})";
    const auto shown = barcode(marketplaceAnswer(links.join(',')));
    // The stored picture is written cut in half, so page 0 falls back to the code image.
    PrivateFiles::write(RecordImagePaths::productImage(locator.get<PlatformIOProvider>()->path(), shown->id()),
                        good.left(good.size() / 2));
    // The count is taken after the lookup, so only the picture requests made by the screen are
    // counted.
    const qsizetype lookupRequests = backend.requests().size();
    test::CapturedLog log;
    ASSERT_TRUE(openProduct(shown));
    auto* firstLink = harness.find<QQuickItem>(QStringLiteral("carouselPicture1"));
    // The first link's picture becoming ready is the point at which the pages the carousel holds
    // have made their requests.
    ASSERT_TRUE(test::waitUntil([&] { return firstLink && firstLink->property("status").toInt() == 1; }));
    settle();
    // The pages the carousel holds asked for their links once each, at the size they are drawn.
    QStringList fetched;
    // The paths of the screen's requests are collected; a duplicate in them would mean some link
    // was fetched twice.
    for (const auto& request : backend.requests().mid(lookupRequests))
        fetched << request.url.path();
    EXPECT_FALSE(fetched.isEmpty());
    // The number of distinct paths must equal the number of requests. For example, two requests
    // for 1.png would give a set of 1 beside a list of 2.
    EXPECT_EQ(QSet<QString>(fetched.begin(), fetched.end()).size(), fetched.size()) << fetched.join(' ').toStdString();

    // The expected drawn item per page: the code-image fallback on page 0, the good picture on
    // page 1, and the product placeholder on pages 2 and 3.
    const struct {
        int page;
        const char* shownName;
    } pages[] = {{0, "carouselFallback0"}, {1, "carouselPicture1"}, {2, "picturePlaceholder"}, {3, "picturePlaceholder"}};
    auto* carousel = item(QStringLiteral("carouselPages"));
    // Each page is brought into view by index, and the search runs within the carousel's current
    // item only.
    for (const auto& page : pages) {
        carousel->setProperty("currentIndex", page.page);
        QQuickItem* drawn = nullptr;
        EXPECT_TRUE(test::waitUntil([&] {
            QQuickItem* pageItem = qobject_cast<QQuickItem*>(carousel->property("currentItem").value<QObject*>());
            drawn = pageItem ? pageItem->findChild<QQuickItem*>(QString::fromLatin1(page.shownName)) : nullptr;
            return drawn && drawn->isVisible() && drawn->property("status").toInt() == 1;  // Image.Ready
        })) << page.page;
        // Only pages 0 and 1 have their implicit width checked; the placeholders have only their
        // readiness waited for.
        if (drawn && page.page < 2) {
            EXPECT_GT(drawn->property("implicitWidth").toReal(), 0) << page.page;
        }
        // The screenshot of page 2 waits until the scroll has finished, with contentX within a
        // pixel of the page index times the carousel width.
        if (page.page == 2) {
            EXPECT_TRUE(test::waitUntil([&] {
                return std::abs(carousel->property("contentX").toReal() - page.page * carousel->width()) < 1;
            }));
            saveScreenshots(QStringLiteral("product_picture_placeholder"));
        }
    }
    // Three lines are expected: one for the cut stored picture, one for the missing link and one
    // for the cut link.
    const QStringList logged = log.messages().filter(QStringLiteral("cannot be shown")) +
                               log.messages().filter(QStringLiteral("Picture unavailable"));
    EXPECT_EQ(logged.size(), 3) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(harness.errors().isEmpty()) << harness.errors().join('\n').toStdString();
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// An offer of three hundred picture links fetches the page beside the first (the stored picture),
// and the next one each time the carousel is swiped with the mouse; its dots stay within its width.
TEST_F(ProductResultScreenTest, AnOfferOfManyPicturesFetchesThemAsTheCarouselIsSwiped) {
    // Three hundred links are offered, but the carousel should fetch only the pages next to the
    // one shown.
    const auto shown = barcode(marketplaceAnswer(pictureLinks(300)));
    const qsizetype lookupRequests = backend.requests().size();
    ASSERT_TRUE(openProduct(shown));
    // Paths are sorted so the comparison does not depend on the order the requests arrived in.
    const auto fetched = [&] {
        QStringList paths;
        for (const auto& request : backend.requests().mid(lookupRequests))
            paths << request.url.path();
        paths.sort();
        return paths;
    };
    // A page's picture counts as shown when it exists and reports status 1.
    const auto pictureShown = [this](int page) {
        auto* picture = harness.find<QQuickItem>(QStringLiteral("carouselPicture%1").arg(page));
        return picture && picture->property("status").toInt() == 1;  // Image.Ready
    };
    ASSERT_TRUE(test::waitUntil([&] { return pictureShown(1); }));
    settle();
    // When the screen opens, only the page beside the stored picture has been fetched.
    EXPECT_EQ(fetched(), QStringList{QStringLiteral("/pictures/1.png")});

    QQuickItem* carousel = item(QStringLiteral("carouselPages"));
    const QPoint middle = carousel->mapToScene(QPointF(carousel->width() / 2, carousel->height() / 2)).toPoint();
    // Each mouse swipe moves the carousel one page, and the loop waits for the index to match and
    // the movement to stop.
    for (int page = 1; page <= 2; ++page) {
        QTest::mousePress(harness.window(), Qt::LeftButton, {}, middle + QPoint(150, 0));
        for (int step = 1; step <= 15; ++step)
            QTest::mouseMove(harness.window(), middle + QPoint(150 - 20 * step, 0), 16);
        QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, middle - QPoint(150, 0), 16);
        ASSERT_TRUE(test::waitUntil([&] {
            return carousel->property("currentIndex").toInt() == page && !carousel->property("moving").toBool();
        }));
    }
    ASSERT_TRUE(test::waitUntil([&] { return pictureShown(2) && pictureShown(3); }));
    settle();
    // After two swipes, exactly the first three links have been fetched, one more per swipe.
    EXPECT_EQ(fetched(), (QStringList{QStringLiteral("/pictures/1.png"), QStringLiteral("/pictures/2.png"),
                                      QStringLiteral("/pictures/3.png")}));
    EXPECT_TRUE(test::drawnAndUsable(harness.window(), harness.need<QQuickItem>(QStringLiteral("carouselPicture2"))));

    auto* dots = item(QStringLiteral("carouselDots"));
    auto* box = item(QStringLiteral("productCarousel"));
    // The dots row holds one dot per page, the stored picture and 300 links, plus one further
    // child.
    EXPECT_EQ(dots->childItems().size(), 301 + 1);
    const QRectF dotsArea = dots->mapRectToScene(QRectF(0, 0, dots->width(), dots->height()));
    // Within a rounding of the slots' widths.
    EXPECT_TRUE(box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).adjusted(-0.5, 0, 0.5, 0).contains(dotsArea))
        << dotsArea.x() << " " << dotsArea.width();
    saveScreenshots(QStringLiteral("product_many_pictures"));
}

// A server that takes the retry and never answers within the time limit: the card says so, not
// "No connection", and offers the retry again.
class SlowBackendProductResultTest : public ProductResultScreenTest {
protected:
    // A 300 ms time limit lets a held answer time out quickly.
    SlowBackendProductResultTest() : ProductResultScreenTest(300ms) {}
    // The timed-out retry leaves an answer held on the server, and it is released when the test
    // ends.
    ~SlowBackendProductResultTest() override { backend.releaseHeld(); }
};

// The code opens unlooked-up on "No connection", and the retry then gets an answer the server
// holds back past the time limit.
TEST_F(SlowBackendProductResultTest, ARetryThatTimesOutSaysSo) {
    ASSERT_TRUE(openProduct(barcode(std::nullopt)));
    ASSERT_EQ(text("emptyProductTitle"), QStringLiteral("No connection"));
    answer = test::FakeResponse::json(foodAnswer);
    // The held answer is never sent before the time limit, so the retry ends with the timeout
    // card.
    answer.held = true;
    tap(QStringLiteral("emptyProductButton"));
    // The retry's end is marked by the loading overlay clearing.
    ASSERT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));

    EXPECT_EQ(sectionKind(), QStringLiteral("empty"));
    EXPECT_EQ(text("emptyProductTitle"), QStringLiteral("Something wrong happened"));
    EXPECT_EQ(text("emptyProductText"), QStringLiteral("The search timed out. Please try again."));
    EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Try Again"));
    // A timeout is shown to the user but adds nothing to the error log.
    EXPECT_TRUE(errorLog->errors.isEmpty());
    saveScreenshots(QStringLiteral("product_timed_out"));

    // A retry that fails otherwise says that it failed, not "No connection".
    answer = test::FakeResponse::json(foodAnswer);
    // The connection is cut after four bytes of the body, a failure that is not a timeout, which
    // gives the "could not be completed" text.
    answer.dropAfterBodyBytes = 4;
    tap(QStringLiteral("emptyProductButton"));
    ASSERT_TRUE(test::waitUntil([this] {
        return text("emptyProductText") == QStringLiteral("The search could not be completed. Please try again.");
    }));
    EXPECT_EQ(text("emptyProductTitle"), QStringLiteral("Something wrong happened"));
}

// From "No connection", a retry the server answers with an error status says the search failed;
// one that finds the product shows it.
TEST_F(ProductResultScreenTest, ARetryTheServerFailsSaysTheSearchFailed) {
    // The offline lookup outcome opens the card with the longer "Connect your device" text.
    ASSERT_TRUE(openProduct(barcode(std::nullopt), {.fromScanner = true, .productLookup = ProductLookupOutcome::offline}));
    ASSERT_EQ(text("emptyProductTitle"), QStringLiteral("No connection"));
    EXPECT_EQ(text("emptyProductText"),
              QStringLiteral("Connect your device to get any additional information when scanning a code."));
    // A 500 answer to the retry switches the card to the failed-search text.
    answer = test::FakeResponse::json(R"({"error":{"status":"INTERNAL","message":"boom"}})", 500);
    tap(QStringLiteral("emptyProductButton"));
    // The wait is on the title text, since this retry does not change the section.
    ASSERT_TRUE(test::waitUntil([this] { return text("emptyProductTitle") == QStringLiteral("Something wrong happened"); }));
    EXPECT_EQ(text("emptyProductText"), QStringLiteral("The search could not be completed. Please try again."));
    // Both the text and the button must be drawn and usable after the card's change.
    EXPECT_TRUE(test::drawnAndUsable(harness.window(), harness.find<QQuickItem>(QStringLiteral("emptyProductText"))));
    EXPECT_TRUE(test::drawnAndUsable(harness.window(), harness.find<QQuickItem>(QStringLiteral("emptyProductButton"))));

    answer = test::FakeResponse::json(foodAnswer);
    tap(QStringLiteral("emptyProductButton"));
    ASSERT_TRUE(test::waitUntil([this] { return sectionKind() == QStringLiteral("food"); }));
}

// Opened right after a lookup that timed out (the scanner's, the batch list's, the history's): the
// card says so from the start; a retry that finds the product shows it.
TEST_F(ProductResultScreenTest, OpenedAfterALookupThatTimedOutTheCardSaysSo) {
    // With the timed-out outcome passed in, the card shows the timeout text from the moment it
    // opens, before any retry.
    ASSERT_TRUE(openProduct(barcode(std::nullopt), {.fromScanner = true, .productLookup = ProductLookupOutcome::timedOut}));
    EXPECT_EQ(text("emptyProductTitle"), QStringLiteral("Something wrong happened"));
    EXPECT_EQ(text("emptyProductText"), QStringLiteral("The search timed out. Please try again."));
    EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Try Again"));

    // A retry that finds food switches the section to "food" in place.
    answer = test::FakeResponse::json(foodAnswer);
    tap(QStringLiteral("emptyProductButton"));
    ASSERT_TRUE(test::waitUntil([this] { return sectionKind() == QStringLiteral("food"); }));
}

// No backend configured: a retry cannot succeed, so the card turns to the no-result one.
TEST_F(ProductResultScreenTest, ARetryWithoutABackendShowsTheNoResultCard) {
    // The code opens unlooked-up on "No connection".
    ASSERT_TRUE(openProduct(barcode(std::nullopt)));
    ASSERT_EQ(text("emptyProductTitle"), QStringLiteral("No connection"));
    // Clearing the base URL leaves the retry with no backend to ask.
    configuration.set(QStringLiteral("functions_base_url"), {});
    tap(QStringLiteral("emptyProductButton"));
    ASSERT_TRUE(test::waitUntil([this] { return text("emptyProductTitle") == QStringLiteral("Try with a different code."); }));
    EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Scan now"));
    // The retry without a backend logs no error; the card turns to the no-result card with "Scan
    // now".
    EXPECT_TRUE(errorLog->errors.isEmpty());
    saveScreenshots(QStringLiteral("product_without_backend"));
}

// A control of an offer that leads to the marketplace is there only with a link to open. Without
// one, the "User reviews" row shows the rating but no link glyph and is no control: a click opens
// and logs nothing, and Tab passes it and the other offer rows by; "See more" and the footer are
// left out. With one, the row is drawn with its glyph and a click on it opens the link.
TEST_F(ProductResultScreenTest, TheUserReviewsLinkIsThereOnlyWithALinkToOpen) {
    // Scrolls so that the "User reviews" row sits mid-view, clamped between 0 and the scroll's
    // end. For example, a row at 1200 in an 844-high view asks for 778, unless the end is lower.
    // The lambda then waits until the row is drawn and usable and prints why if it never is.
    const auto reviewsInView = [this] {
        QQuickWindow* window = harness.window();
        // Named as the page it is in the app, whose clicks the check expects.
        harness.root()->setObjectName(QStringLiteral("page:/code-result"));
        QQuickItem* reviews = item(QStringLiteral("scoreBody"));
        auto* scroll = item(QStringLiteral("resultScroll"));
        auto* content = scroll->property("contentItem").value<QQuickItem*>();
        // The scroll's end is the content height minus the view height, and never less than zero.
        const qreal end = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
        const qreal top = reviews->mapToItem(content, QPointF()).y();
        scroll->setProperty("contentY", std::clamp(top - scroll->height() / 2, 0.0, end));
        EXPECT_TRUE(test::waitUntil([&] { return static_cast<bool>(test::drawnAndUsable(window, reviews)); }))
            << test::drawnAndUsable(window, reviews).message();
        return reviews;
    };

    // Removing the link together with its trailing comma leaves valid JSON without any marketplace
    // link.
    QByteArray unlinked = marketplaceAnswer(QString());
    unlinked.replace(R"("amazonUrl":"www.amazon.com/dp/B0001?tag=x",)", "");
    ASSERT_TRUE(openProduct(barcode(unlinked)));
    QQuickWindow* window = harness.window();
    QQuickItem* reviews = reviewsInView();
    EXPECT_EQ(text("ratingText"), QStringLiteral("4"));
    // Without a link, the glyph and "See more" are hidden and the footer is not shown.
    EXPECT_FALSE(item(QStringLiteral("scoreLinkGlyph"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("seeMore"))->isVisible());
    EXPECT_FALSE(shown("marketplaceFooter"));
    // The click lands on the reviews row but opens nothing and logs nothing, as the checks after
    // the Tab walk show.
    harness.click(reviews);
    QStringList reached;
    QQuickItem* first = nullptr;
    // Tab is pressed up to 40 times, stopping when focus is lost or returns to the first item;
    // each focused item is recorded by its nearest named ancestor.
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        if (!focused || focused == first)
            break;
        if (!first)
            first = focused;
        while (focused && focused->objectName().isEmpty())
            focused = focused->parentItem();
        if (focused)
            reached << focused->objectName();
    }
    // The event loop is settled once after the walk, before events and links are read.
    test::settle();
    // None of the offer controls that lead to the marketplace may be reached without a link, while
    // the first result box still must be.
    for (const char* control : {"scoreBody", "priceBox0", "sellerRow0", "descriptionMoreInfo", "footerButton"})
        EXPECT_FALSE(reached.contains(QLatin1String(control))) << control << " in " << reached.join(' ').toStdString();
    EXPECT_TRUE(reached.contains(QStringLiteral("resultBox0_0"))) << reached.join(' ').toStdString();
    EXPECT_TRUE(events(QStringLiteral("search_on_amazon")).isEmpty());
    // The opener was not even asked whether it can open a link.
    EXPECT_TRUE(links->asked.isEmpty());
    EXPECT_TRUE(errorLog->errors.isEmpty()) << errorLog->errors.join('\n').toStdString();

    // With the link back, the glyph is drawn and a click on the row opens the app link.
    ASSERT_TRUE(openProduct(barcode(marketplaceAnswer(QString()))));
    window = harness.window();
    reviews = reviewsInView();
    EXPECT_TRUE(test::drawnAndUsable(window, item(QStringLiteral("scoreLinkGlyph"))));
    harness.click(reviews);
    ASSERT_TRUE(test::waitUntil([this] { return links->opened.size() == 1; }));
    // The click on the reviews row logs the search event with the "score" button value.
    EXPECT_EQ(links->opened.first().toString(),
              QStringLiteral("com.amazon.mobile.shopping://www.amazon.com/dp/B0001?tag=x"));
    ASSERT_EQ(events(QStringLiteral("search_on_amazon")).size(), 1);
    EXPECT_EQ(events(QStringLiteral("search_on_amazon")).first().parameters->value("buttons_result_page_amazon"),
              Value("score"));
}

}  // namespace
