#include "support/encoded_picture.h"
#include "support/fake_http_server.h"
#include "support/large_picture.h"
#include "support/wait_for.h"
#include "ui/result/network_picture_provider.h"

#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

QByteArray png() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return test::encoded(image);
}

// One picture asked of the provider as the engine asks it, and whether its answer came.
struct Asked {
    std::unique_ptr<QQuickImageResponse> response;
    std::unique_ptr<QSignalSpy> finished;

    bool hasPicture() const {
        const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        return texture != nullptr;
    }
};

// Picture links on a local server that answers "/missing…" with 404 and anything else with a
// picture, held back until the test releases it while `holding` is set.
class NetworkPictureProviderTest : public ::testing::Test {
protected:
    NetworkPictureProviderTest() {
        server.setHandler([this](const test::RecordedRequest& request) {
            if (request.url.path().startsWith(QStringLiteral("/missing")))
                return test::FakeResponse{404, {}, "gone", {}, -1};
            test::FakeResponse response{200, {{"Content-Type", "image/png"}}, picture, {}, -1};
            response.held = holding;
            return response;
        });
    }

    Asked ask(const QString& path, QSize size = QSize(100, 100)) { return askLink(server.url(path).toString(), size); }

    Asked askLink(const QString& link, QSize size = QSize(100, 100)) { return askOf(provider, link, size); }

    static Asked askOf(NetworkPictureProvider& from, const QString& link, QSize size = QSize(100, 100)) {
        Asked asked;
        asked.response.reset(from.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(link)), size));
        asked.finished = std::make_unique<QSignalSpy>(asked.response.get(), &QQuickImageResponse::finished);
        return asked;
    }

    qsizetype requestsFor(const QString& path) const {
        return std::count_if(server.requests().begin(), server.requests().end(),
                             [&](const test::RecordedRequest& request) { return request.url.path() == path; });
    }

    const QByteArray picture = png();
    bool holding = false;
    test::FakeHttpServer server;
    NetworkPictureProvider provider;
};

// Twelve links asked at once are fetched a few at a time; a link asked again while it waits is
// fetched once for both; two called off before their turn are never fetched and finish at once.
TEST_F(NetworkPictureProviderTest, AFewPicturesAreFetchedAtATimeAndThoseCalledOffBeforeTheirTurnAreNot) {
    holding = true;
    std::vector<Asked> asked;
    for (int i = 0; i < 12; ++i)
        asked.push_back(ask(QStringLiteral("/pictures/%1.png").arg(i)));
    asked.push_back(ask(QStringLiteral("/pictures/0.png")));
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == NetworkPictureProvider::maxInFlight; }));
    QTest::qWait(200);
    EXPECT_EQ(server.requests().size(), NetworkPictureProvider::maxInFlight);

    asked[10].response->cancel();
    asked[11].response->cancel();
    EXPECT_TRUE(test::waitUntil([&] { return asked[10].finished->size() == 1 && asked[11].finished->size() == 1; }));

    const auto allFinished = [&] {
        return std::all_of(asked.begin(), asked.end(), [](const Asked& each) { return each.finished->size() > 0; });
    };
    qsizetype answered = 0;
    while (!allFinished()) {
        ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() > answered || allFinished(); }));
        EXPECT_LE(server.requests().size() - answered, NetworkPictureProvider::maxInFlight);
        answered = server.requests().size();
        server.releaseHeld();
    }

    EXPECT_EQ(server.requests().size(), 10);
    EXPECT_EQ(requestsFor(QStringLiteral("/pictures/0.png")), 1);
    EXPECT_EQ(requestsFor(QStringLiteral("/pictures/10.png")), 0);
    EXPECT_EQ(requestsFor(QStringLiteral("/pictures/11.png")), 0);
    for (int i = 0; i < int(asked.size()); ++i) {
        EXPECT_EQ(asked[i].finished->size(), 1) << i;
        EXPECT_EQ(asked[i].hasPicture(), i != 10 && i != 11) << i;
    }
}

// A link whose answer was no picture is fetched once, whoever asks and at whatever size it is drawn.
// A picture too large to decode at one size is not fetched again at that size, and is drawn smaller.
TEST_F(NetworkPictureProviderTest, ALinkThatFailedIsFetchedOnceAndAPictureTooLargeForOneSizeIsDrawnSmaller) {
    const QByteArray large = test::largePng(QSize(4500, 4500), Qt::darkCyan);
    server.setHandler([&](const test::RecordedRequest& request) {
        if (request.url.path() == QLatin1String("/missing.png"))
            return test::FakeResponse{404, {}, "gone", {}, -1};
        return test::FakeResponse{200, {{"Content-Type", "image/png"}}, large, {}, -1};
    });
    const struct {
        const char* path;
        QSize size;
        qsizetype requestsAfter;
        bool drawn;
    } asks[] = {
        {"/missing.png", QSize(100, 100), 1, false}, {"/missing.png", QSize(100, 100), 1, false},
        {"/missing.png", QSize(60, 60), 1, false},   {"/missing.png", QSize(390, 390), 1, false},
        {"/large.png", QSize(4500, 4500), 1, false}, {"/large.png", QSize(4500, 4500), 1, false},
        {"/large.png", QSize(100, 100), 2, true},
    };
    for (const auto& each : asks) {
        SCOPED_TRACE(each.path);
        Asked asked = ask(QString::fromLatin1(each.path), each.size);
        ASSERT_TRUE(test::waitUntil([&] { return asked.finished->size() == 1; }));
        EXPECT_EQ(asked.hasPicture(), each.drawn) << each.size.width();
        EXPECT_EQ(requestsFor(QString::fromLatin1(each.path)), each.requestsAfter) << each.size.width();
    }
}

// Each way a link fails at its first asking, then asked again with its server back: an answer
// that is no picture is remembered and not fetched again; a failure that may pass comes back as
// an error (which the engine's image cache does not keep) and is fetched again, and shows.
TEST_F(NetworkPictureProviderTest, OnlyAnAnswerThatIsNoPictureIsRememberedTheRestAreAskedAgain) {
    const QList<QPair<QByteArray, QByteArray>> pngHeaders{{"Content-Type", "image/png"}};
    const struct {
        const char* path;
        test::FakeResponse failure;
        // Nothing listens on the server's port.
        bool down;
        bool askedAgain;
    } cases[] = {
        {"/404.png", {404, {}, "gone", {}, -1}, false, false},
        {"/410.png", {410, {}, "gone", {}, -1}, false, false},
        {"/no-picture.png", {200, pngHeaders, "no reader takes this", {}, -1}, false, false},
        {"/timeout.png", {200, pngHeaders, picture, {}, -1, true}, false, true},
        {"/broken-off.png", {200, pngHeaders, picture, {}, 24}, false, true},
        {"/500.png", {500, {}, "failing", {}, -1}, false, true},
        {"/503.png", {503, {}, "busy", {}, -1}, false, true},
        {"/429.png", {429, {}, "slow down", {}, -1}, false, true},
        {"/refused.png", {}, true, true},
    };
    bool back = false;
    test::FakeResponse failing;
    server.setHandler([&](const test::RecordedRequest&) {
        return back ? test::FakeResponse{200, pngHeaders, picture, {}, -1} : failing;
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        QString path = QString::fromLatin1(each.path);
        back = false;
        failing = each.failure;
        if (each.down)
            server.stopListening();
        // The answer held for ever fails at the time limit, which on a busy machine can run out
        // before the request has reached the server: asked again with twice the limit, under a new
        // link, until the server had it first. The others have the app's limit, which no machine
        // reaches.
        std::optional<Asked> first;
        for (std::chrono::milliseconds limit{300};; limit *= 2) {
            NetworkPictureProvider impatient(limit);
            first = askOf(each.failure.held ? impatient : provider, server.url(path).toString());
            ASSERT_TRUE(test::waitUntil([&] { return first->finished->size() == 1; }, limit + std::chrono::seconds(10)));
            if (!each.failure.held || requestsFor(path) > 0 || limit >= std::chrono::seconds(10))
                break;
            path = QStringLiteral("%1-%2ms").arg(QString::fromLatin1(each.path)).arg((limit * 2).count());
        }
        const QString link = server.url(path).toString();
        EXPECT_FALSE(first->hasPicture());
        EXPECT_EQ(!first->response->errorString().isEmpty(), each.askedAgain);
        const qsizetype fetched = requestsFor(path);
        EXPECT_EQ(fetched, each.down ? 0 : 1);

        back = true;
        if (each.down) {
            ASSERT_TRUE(server.listenAgain());
        }
        Asked again = askLink(link);
        ASSERT_TRUE(test::waitUntil([&] { return again.finished->size() == 1; }));
        EXPECT_EQ(again.hasPicture(), each.askedAgain);
        EXPECT_TRUE(again.response->errorString().isEmpty());
        EXPECT_EQ(requestsFor(path), fetched + (each.askedAgain ? 1 : 0));
    }
}

}  // namespace
