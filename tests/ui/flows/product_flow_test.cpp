#include "support/fake_http_server.h"
#include "ui/flows/flow_fixture.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

#include <QQuickItem>

namespace {

// The scanner over a reachable network (a local probe that answers) with no backend configured.
class ProductFlowTest : public test::FlowTest {
protected:
    ProductFlowTest() { configuration.set(QStringLiteral("connectivity_probe_urls"), probe.url().toString()); }

    QString text(const QString& name) const {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }

    test::FakeHttpServer probe;
};

// No backend is not a lost connection: the card says the code has nothing to show and offers
// another scan, never a "Try Again" that cannot succeed.
TEST_P(ProductFlowTest, ABarcodeScannedWithoutABackendShowsTheNoResultCard) {
    ASSERT_TRUE(start());
    showTheCamera(codePicture("ean13-3/01.png"));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    showTheCamera(pictures.filePath(QStringLiteral("blank.png")));

    ASSERT_TRUE(drawn(QStringLiteral("emptyProductButton")));
    EXPECT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("Try with a different code."));
    EXPECT_EQ(item(QStringLiteral("emptyProductButton"))->property("label").toString(), QStringLiteral("Scan now"));
    ASSERT_TRUE(tap(QStringLiteral("emptyProductButton")));
    EXPECT_TRUE(at(QStringLiteral("/camera")));
}

// A server that takes the request and never answers: the back gesture calls the search off, the
// card stays, and what the server sends afterwards changes nothing.
TEST_P(ProductFlowTest, EscapeCallsOffARetryThatTheServerDoesNotAnswer) {
    test::FakeHttpServer backend;
    bool answers = false;
    backend.setHandler([&answers](const test::RecordedRequest&) {
        test::FakeResponse food = test::FakeResponse::json(
            R"({"result":{"type":"classic","ean":"4006381333931","fromApi":"EAN","eanSearchInformation":{},"name":"Pen"}})");
        if (!answers)
            food.dropAfterBodyBytes = 4;
        food.held = answers;
        return food;
    });
    configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
    ASSERT_TRUE(start());
    showTheCamera(codePicture("ean13-3/01.png"));
    ASSERT_TRUE(at(QStringLiteral("/code-result")));
    showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
    ASSERT_TRUE(drawn(QStringLiteral("emptyProductButton")));
    ASSERT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("No connection"));

    answers = true;
    const qsizetype asked = backend.requests().size();
    ASSERT_TRUE(tap(QStringLiteral("emptyProductButton")));
    ASSERT_TRUE(test::waitUntil([&] { return backend.requests().size() > asked; }));
    ASSERT_TRUE(test::waitUntil([&] { return item(QStringLiteral("productLoader")) && item(QStringLiteral("productLoader"))->isVisible(); }));
    pressEscape();
    EXPECT_TRUE(test::waitUntil([] { return CommonLoadingOverlay::instance().loader().isEmpty(); }));
    EXPECT_TRUE(drawn(QStringLiteral("emptyProductButton")));
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/code-result"));

    backend.releaseHeld();
    QTest::qWait(300);
    EXPECT_EQ(text(QStringLiteral("emptyProductTitle")), QStringLiteral("No connection"));
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/code-result"));
}

// A scanned code whose server never answers: the back gesture calls the search off, the scanner
// goes on, and the late answer opens nothing.
TEST_P(ProductFlowTest, EscapeCallsOffTheLookupOfAScannedCode) {
    test::FakeHttpServer backend;
    backend.setHandler([](const test::RecordedRequest&) {
        test::FakeResponse food = test::FakeResponse::json(
            R"({"result":{"type":"classic","ean":"4006381333931","fromApi":"EAN","eanSearchInformation":{},"name":"Pen"}})");
        food.held = true;
        return food;
    });
    configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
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
}

TIVORA_FLOWS_IN_BOTH_THEMES(ProductFlowTest);

}  // namespace
