#include "domain/codes/barcode.h"
#include "support/fake_http_server.h"
#include "support/large_picture.h"
#include "ui/flows/flow_fixture.h"
#include "ui/scanner/camera_screen_view_model.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

#include <QQuickItem>

#include <string_view>

namespace {

const QByteArray pen =
    R"({"result":{"type":"classic","ean":"4006381333931","fromApi":"EAN","eanSearchInformation":{},"name":"Pen"}})";

// The scanner over a reachable network (a local probe that answers) with no backend configured.
class ProductFlowTest : public test::FlowTest {
protected:
    ProductFlowTest() { configuration.set(QStringLiteral("connectivity_probe_urls"), probe.url().toString()); }

    QString text(const QString& name) const {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }

    // A backend whose answers fail until `holding`, and are then held until released.
    void serveFailingThenHeldAnswers() {
        backend.setHandler([this](const test::RecordedRequest&) {
            test::FakeResponse food = test::FakeResponse::json(pen);
            if (!holding)
                food.dropAfterBodyBytes = 4;
            food.held = holding;
            return food;
        });
        configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
    }

    // Answers every lookup with the product at once.
    void answerWithTheProduct() {
        backend.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(pen); });
    }

    // The history's store comes to hold one retail code, these digits, without product and as not
    // looked up.
    ::testing::AssertionResult keptNotLookedUp(const QString& digits) const {
        ::testing::AssertionResult result = ::testing::AssertionFailure();
        test::waitUntil([&] {
            QList<std::shared_ptr<const Barcode>> kept;
            for (const auto& scan : test::waitFor(locator.get<ScanRecordRepository>()->readAll())) {
                if (const auto barcode = std::dynamic_pointer_cast<const Barcode>(scan))
                    kept.append(barcode);
            }
            if (kept.size() != 1 || kept.first()->message() != digits)
                result = ::testing::AssertionFailure()
                         << kept.size() << " retail codes in the history, the first "
                         << (kept.isEmpty() ? std::string() : kept.first()->message().toStdString());
            else if (kept.first()->product() || kept.first()->isProductRetrieved())
                result = ::testing::AssertionFailure() << "kept as looked up";
            else
                result = ::testing::AssertionSuccess();
            return static_cast<bool>(result);
        });
        return result;
    }

    // Scans the retail code until its card is drawn.
    ::testing::AssertionResult scanTheRetailCode() const {
        showTheCamera(codePicture("ean13-3/01.png"));
        ::testing::AssertionResult opened = at(QStringLiteral("/code-result"));
        showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
        return opened ? drawn(QStringLiteral("emptyProductButton")) : opened;
    }

    // Switches the scanner to batch mode and holds the retail code before it until it is collected.
    CameraScreenViewModel* collectTheRetailCode() const {
        auto* camera = shown<CameraScreenViewModel>(QStringLiteral("cameraScreenViewModel"));
        if (!camera)
            return nullptr;
        camera->selectMulti();
        showTheCamera(codePicture("ean13-3/01.png"));
        const bool collected = test::waitUntil([&] { return camera->batchItemCount() >= 1; }, std::chrono::seconds(30));
        showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
        return collected ? camera : nullptr;
    }

    // Taps the named code, whose product was never found, and calls off the lookup it starts with
    // the back gesture: the loader goes, the code is drawn again, and the late answer opens nothing.
    void tapAndCallOffItsLookup(const QString& code, const QString& location) {
        holding = true;
        const qsizetype asked = backend.requests().size();
        ASSERT_TRUE(tap(code));
        ASSERT_TRUE(test::waitUntil([&] { return backend.requests().size() > asked; }));
        ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("productLoader")) && item(QStringLiteral("productLoader"))->isVisible(); }));
        pressEscape();
        EXPECT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));
        EXPECT_TRUE(drawn(code));

        backend.releaseHeld();
        QTest::qWait(300);
        EXPECT_TRUE(CommonLoadingOverlay::instance().loader().isEmpty());
        EXPECT_EQ(AppRouter::instance().location(), location);
        EXPECT_TRUE(drawn(code));
    }

    test::FakeHttpServer probe;
    test::FakeHttpServer backend;
    bool holding = false;
};

// No backend is not a lost connection: the card says the code has nothing to show and offers
// another scan, never a "Try Again" that cannot succeed. The code is kept as not looked up: once
// a backend is configured, opening it from the history asks it.
TEST_P(ProductFlowTest, ABarcodeScannedWithoutABackendShowsTheNoResultCard) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(scanTheRetailCode());
    EXPECT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("Try with a different code."));
    EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Scan now"));
    ASSERT_TRUE(tap(QStringLiteral("emptyProductButton")));
    EXPECT_TRUE(at(QStringLiteral("/camera")));

    answerWithTheProduct();
    configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
    ASSERT_TRUE(tap(QStringLiteral("tabItem1")));
    ASSERT_TRUE(tap(QStringLiteral("historyRow0")));
    ASSERT_TRUE(test::waitUntil([&] { return !backend.requests().isEmpty(); }));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    EXPECT_TRUE(item(QStringLiteral("barcodeName"))->isVisible());
    EXPECT_EQ(text(QStringLiteral("barcodeName")), QStringLiteral("Pen"));
}

// A server that is reached but gives no usable answer is no lost connection: the scanned code
// opens saying the search could not be completed, and its Try Again asks the server again.
TEST_P(ProductFlowTest, ALookupTheServerFailsOpensTheCodeSayingTheSearchFailed) {
    const struct {
        const char* name;
        test::FakeResponse answer;
    } cases[] = {
        {"error status", test::FakeResponse::json(R"({"error":{"status":"INTERNAL","message":"boom"}})", 500)},
        {"not found", test::FakeResponse{404, {{"Content-Type", "text/html"}}, "<h1>Not Found</h1>", {}, -1}},
        {"broken off", [] {
             auto cut = test::FakeResponse::json(R"({"result":{"type":"onlyBarcode"}})");
             cut.dropAfterBodyBytes = 4;
             return cut;
         }()},
    };
    test::FakeResponse answer;
    backend.setHandler([&answer](const test::RecordedRequest&) { return answer; });
    configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
    ASSERT_TRUE(start());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        answer = each.answer;
        ASSERT_TRUE(scanTheRetailCode());
        EXPECT_TRUE(drawn(QStringLiteral("emptyProductTitle")));
        EXPECT_TRUE(drawn(QStringLiteral("emptyProductText")));
        EXPECT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("Something wrong happened"));
        EXPECT_EQ(text(QStringLiteral("emptyProductText")),
                  QStringLiteral("The search could not be completed. Please try again."));
        EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Try Again"));

        const qsizetype asked = backend.requests().size();
        ASSERT_TRUE(tap(QStringLiteral("emptyProductButton")));
        ASSERT_TRUE(test::waitUntil([&] { return backend.requests().size() > asked; }));
        ASSERT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));
        EXPECT_TRUE(drawn(QStringLiteral("emptyProductButton")));
        EXPECT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("Something wrong happened"));
        pressEscape();
        ASSERT_TRUE(drawn(QStringLiteral("page:/camera")));
    }
}

// A server that takes the request and never answers: the back gesture calls the search off, the
// card stays, and what the server sends afterwards changes nothing.
TEST_P(ProductFlowTest, EscapeCallsOffARetryThatTheServerDoesNotAnswer) {
    serveFailingThenHeldAnswers();
    ASSERT_TRUE(start());
    ASSERT_TRUE(scanTheRetailCode());
    ASSERT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("Something wrong happened"));

    tapAndCallOffItsLookup(QStringLiteral("emptyProductButton"), QStringLiteral("/code-result"));
    EXPECT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("Something wrong happened"));
}

// A scanned code whose server never answers: the back gesture calls the search off, the scanner
// goes on, and the late answer opens nothing. The code stays in the history, not looked up:
// opened from there, it is looked up.
TEST_P(ProductFlowTest, EscapeCallsOffTheLookupOfAScannedCode) {
    serveFailingThenHeldAnswers();
    holding = true;
    ASSERT_TRUE(start());
    showTheCamera(codePicture("ean13-3/01.png"));
    ASSERT_TRUE(test::waitUntil([&] { return !backend.requests().isEmpty(); }));
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("productLoader")) && item(QStringLiteral("productLoader"))->isVisible(); }));
    showTheCamera(pictures.filePath(QStringLiteral("blank.png")));

    pressEscape();
    EXPECT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));

    backend.releaseHeld();
    QTest::qWait(300);
    EXPECT_TRUE(CommonLoadingOverlay::instance().loader().isEmpty());
    EXPECT_FALSE(ToastPresenter::instance().shown());
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/camera"));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));
    EXPECT_TRUE(scanAQrCode());
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_TRUE(keptNotLookedUp(QStringLiteral("9780764544200")));

    answerWithTheProduct();
    const qsizetype asked = backend.requests().size();
    ASSERT_TRUE(tap(QStringLiteral("tabItem1")));
    ASSERT_TRUE(tap(QStringLiteral("historyRow1")));
    ASSERT_TRUE(test::waitUntil([&] { return backend.requests().size() > asked; }));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    ASSERT_TRUE(drawn(QStringLiteral("barcodeName")));
    EXPECT_EQ(text(QStringLiteral("barcodeName")), QStringLiteral("Pen"));
}

// The manual entry's search called off: the loader goes, the sheet stays with its digits, the code
// is kept in the history, not looked up, and the sheet then closes to the scanner.
TEST_P(ProductFlowTest, EscapeCallsOffTheManualEntrysSearch) {
    serveFailingThenHeldAnswers();
    holding = true;
    ASSERT_TRUE(start());
    ASSERT_TRUE(tap(QStringLiteral("ScanScreenTabButtonManual")));
    ASSERT_TRUE(at(QStringLiteral("/camera/barcode-input")));
    ASSERT_TRUE(tap(QStringLiteral("barcodeInputField")));
    for (const char digit : std::string_view("4006381333931"))
        QTest::keyClick(window(), digit);
    ASSERT_TRUE(tap(QStringLiteral("barcodeInputSearch")));
    ASSERT_TRUE(test::waitUntil([&] { return !backend.requests().isEmpty(); }));
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("productLoader")) && item(QStringLiteral("productLoader"))->isVisible(); }));

    pressEscape();
    EXPECT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));
    EXPECT_TRUE(drawn(QStringLiteral("barcodeInputSearch")));
    EXPECT_EQ(text(QStringLiteral("barcodeInputField")), QStringLiteral("4006381333931"));
    EXPECT_TRUE(keptNotLookedUp(QStringLiteral("4006381333931")));

    backend.releaseHeld();
    pressEscape();
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));
    EXPECT_TRUE(scanAQrCode());
}

// A stored code whose product was never found is looked up again when opened from the history.
TEST_P(ProductFlowTest, EscapeCallsOffTheHistorysLookupOfACodeWithoutProduct) {
    serveFailingThenHeldAnswers();
    ASSERT_TRUE(start());
    ASSERT_TRUE(scanTheRetailCode());
    ASSERT_TRUE(tap(QStringLiteral("resultCloseButton")));
    ASSERT_TRUE(at(QStringLiteral("/camera")));
    ASSERT_TRUE(tap(QStringLiteral("tabItem1")));

    tapAndCallOffItsLookup(QStringLiteral("historyRow0"), QStringLiteral("/history"));
}

// The same for a collected code opened from the batch list.
TEST_P(ProductFlowTest, EscapeCallsOffTheBatchListsLookupOfACodeWithoutProduct) {
    serveFailingThenHeldAnswers();
    ASSERT_TRUE(start());
    auto* camera = collectTheRetailCode();
    ASSERT_TRUE(camera);
    camera->batchDone();
    ASSERT_TRUE(at(QStringLiteral("/camera/batch-scan")));

    tapAndCallOffItsLookup(QStringLiteral("batchItem0"), QStringLiteral("/camera/batch-scan"));
}

// "Done" while a collected code's lookup is held: the back gesture calls off the wait, and the
// scanner goes on collecting.
TEST_P(ProductFlowTest, EscapeCallsOffTheWaitForTheBatchsLookups) {
    serveFailingThenHeldAnswers();
    holding = true;
    ASSERT_TRUE(start());
    auto* camera = collectTheRetailCode();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(test::waitUntil([&] { return !backend.requests().isEmpty(); }));
    const int collected = camera->batchItemCount();
    camera->batchDone();
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("productLoader")) && item(QStringLiteral("productLoader"))->isVisible(); }));

    pressEscape();
    EXPECT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));
    EXPECT_TRUE(drawn(QStringLiteral("page:/camera")));
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/camera"));
    showTheCamera(codePicture("qrcode-6/1.png"));
    EXPECT_TRUE(test::waitUntil([&] { return camera->batchItemCount() > collected; }, std::chrono::seconds(30)));
    showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
}

// A scanned offer whose stored picture and picture links cannot be shown: a click on the carousel
// through the window opens its pictures, where the stored one gives way to the code image and the
// links show the product icon, on the pages and on their thumbnails.
TEST_P(ProductFlowTest, AClickOnAnOffersPicturesOpensThemEachShownOrWithItsPlaceholder) {
    const QByteArray png = test::largePng(QSize(200, 200), Qt::darkCyan);
    const QString cut = backend.url(QStringLiteral("/pictures/cut.png")).toString();
    const QString missing = backend.url(QStringLiteral("/pictures/missing.png")).toString();
    backend.setHandler([&](const test::RecordedRequest& request) {
        if (request.url.path().endsWith(QStringLiteral("/missing.png")))
            return test::FakeResponse{404, {}, "gone", {}, -1};
        if (request.url.path().endsWith(QStringLiteral("/cut.png")))
            return test::FakeResponse{200, {{"Content-Type", "image/png"}}, png.left(png.size() / 2), {}, -1};
        return test::FakeResponse::json(QStringLiteral(
            R"({"result":{"type":"amazon","ean":"4006381333931","name":"Stoneware Mug","primaryImage":"%1",)"
            R"("amazonUrl":"www.amazon.com/dp/B0001","images":[{"url":"%1"},{"url":"%2"}]}})").arg(cut, missing).toUtf8());
    });
    configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
    ASSERT_TRUE(start());
    showTheCamera(codePicture("ean13-3/01.png"));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
    ASSERT_TRUE(drawn(QStringLiteral("carouselFallback0")));

    QQuickItem* carousel = item(QStringLiteral("carouselPages"));
    QTest::mouseClick(harness->window(), Qt::LeftButton, {},
                      carousel->mapToScene(QPointF(carousel->width() / 2, carousel->height() / 2)).toPoint());
    ASSERT_TRUE(at(QStringLiteral("/code-result/image-detail")));
    ASSERT_TRUE(drawn(QStringLiteral("fallbackPicture")));
    EXPECT_TRUE(drawn(QStringLiteral("thumbnailFallback0")));
    for (const QString& thumbnail : {QStringLiteral("thumbnail1"), QStringLiteral("thumbnail2")}) {
        EXPECT_TRUE(test::waitUntil([&] {
            auto* placeholder = item(thumbnail)->findChild<QQuickItem*>(QStringLiteral("picturePlaceholder"));
            return placeholder && placeholder->isVisible() && placeholder->property("status").toInt() == 1;
        })) << thumbnail.toStdString();
    }
    ASSERT_TRUE(tap(QStringLiteral("thumbnail2")));
    EXPECT_TRUE(test::waitUntil([&] {
        auto* placeholder = item(QStringLiteral("zoomView"))->findChild<QQuickItem*>(QStringLiteral("picturePlaceholder"));
        return placeholder && placeholder->isVisible() && placeholder->property("status").toInt() == 1;
    }));
    EXPECT_TRUE(harness->errors().isEmpty()) << harness->errors().join('\n').toStdString();
}

TIVORA_FLOWS_IN_BOTH_THEMES(ProductFlowTest);

}  // namespace
