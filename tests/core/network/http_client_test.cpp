/*
 * Tests HttpClient against local servers that answer normally, answer raw bytes, answer endlessly
 * or refuse. A request states its method, URL, headers, body, time limit, size limit and redirect
 * rules. send() gives an HttpResponse for any HTTP status and throws HttpError for every other
 * outcome, with the error's kind telling the failures apart. The tests check which addresses are
 * allowed, how redirects are followed and what they strip, and how slow, broken, oversized,
 * wrongly encoded and endless answers end.
 */
#include "core/network/http_client.h"
#include "core/network/http_error.h"
#include "support/captured_log.h"
#include "support/endless_answer_server.h"
#include "support/fake_http_server.h"
#include "support/raw_answer_server.h"
#include "support/settle.h"
#include "support/tls_refusing_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

using test::EndlessAnswerServer;
using test::FakeHttpServer;
using test::FakeResponse;

// Runs one request and returns the HttpError it threw. If the request succeeded, the test is
// failed and a network-kind error is returned so the caller's checks still run. limit bounds the
// test's wait, apart from the request's own timeout.
HttpError errorOf(HttpClient& client, HttpRequest request,
                  std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    try {
        test::waitFor(client.send(std::move(request)), limit);
    } catch (const HttpError& error) {
        return error;
    }
    ADD_FAILURE() << "expected an HttpError";
    return HttpError(HttpError::Kind::network, {});
}

HttpError::Kind failureOf(HttpClient& client, HttpRequest request) {
    return errorOf(client, std::move(request)).kind();
}

TEST(HttpClientTest, SendsMethodHeadersAndBodyAndReturnsAnyStatus) {
    FakeHttpServer server;
    server.setHandler([](const test::RecordedRequest&) { return FakeResponse::json("{\"error\":1}", 404); });
    HttpClient client;
    HttpRequest request;
    request.method = "POST";
    request.url = server.url(QStringLiteral("/lookup?x=1"));
    request.headers = {{"Content-Type", "application/json"}, {"X-Correlation-Id", "abc"}};
    request.body = "{\"a\":1}";

    const HttpResponse response = test::waitFor(client.send(request));
    // A 404 comes back as a response, not an error. Header names match regardless of case, so
    // "content-type" finds "Content-Type".
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, QByteArray("{\"error\":1}"));
    EXPECT_EQ(response.header("content-type"), QByteArray("application/json"));
    ASSERT_EQ(server.requests().size(), 1);
    const auto& recorded = server.requests().first();
    EXPECT_EQ(recorded.method, QByteArray("POST"));
    // The query is not part of the path the server saw.
    EXPECT_EQ(recorded.url.path(), QStringLiteral("/lookup"));
    EXPECT_EQ(recorded.header("x-correlation-id"), QByteArray("abc"));
    EXPECT_EQ(recorded.body, QByteArray("{\"a\":1}"));
}

// A HEAD answer names the length of the body a GET would bring, and brings none.
TEST(HttpClientTest, AHeadAnswerThatNamesABodyLengthEndsWithItsHeaders) {
    // The server sends headers only. If the client waited for 1234 body bytes, the request would
    // hit its 10 second limit instead of completing.
    test::RawAnswerServer server("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 1234\r\n\r\n");
    HttpClient client;
    HttpRequest request;
    request.method = "HEAD";
    request.url = server.url();
    request.timeout = std::chrono::seconds(10);

    const HttpResponse response = test::waitFor(client.send(request));
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_EQ(response.header("content-length"), QByteArray("1234"));
}

TEST(HttpClientTest, RefusesPlainHttpBeyondThisMachineAndOtherSchemes) {
    // https is allowed to any host; plain http is allowed only to this machine, by address or as
    // localhost; file and ftp are refused.
    EXPECT_TRUE(HttpClient::isAllowed(QUrl(QStringLiteral("https://example.com/a"))));
    EXPECT_TRUE(HttpClient::isAllowed(QUrl(QStringLiteral("http://127.0.0.1:9/a"))));
    EXPECT_TRUE(HttpClient::isAllowed(QUrl(QStringLiteral("http://localhost/a"))));
    EXPECT_FALSE(HttpClient::isAllowed(QUrl(QStringLiteral("http://example.com/a"))));
    EXPECT_FALSE(HttpClient::isAllowed(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(HttpClient::isAllowed(QUrl(QStringLiteral("ftp://example.com/a"))));
    HttpClient client;
    HttpRequest request;
    request.url = QUrl(QStringLiteral("http://example.com/"));
    // A refused address fails as refusedAddress.
    EXPECT_EQ(failureOf(client, request), HttpError::Kind::refusedAddress);
}

TEST(HttpClientTest, RedirectsAreFollowedOrReturnedAsAsked) {
    FakeHttpServer server;
    // /start redirects to /end on the same server, /loop redirects to itself, and /away redirects
    // to plain http on an outside host.
    server.setHandler([&server](const test::RecordedRequest& request) {
        if (request.url.path() == QLatin1String("/start"))
            return FakeResponse::redirect(server.url(QStringLiteral("/end")).toEncoded());
        if (request.url.path() == QLatin1String("/loop"))
            return FakeResponse::redirect("/loop");
        if (request.url.path() == QLatin1String("/away"))
            return FakeResponse::redirect("http://example.com/");
        return FakeResponse::json("\"done\"");
    });
    HttpClient client;
    HttpRequest follow;
    follow.url = server.url(QStringLiteral("/start"));
    const HttpResponse followed = test::waitFor(client.send(follow));
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.url.path(), QStringLiteral("/end"));

    HttpRequest manual = follow;
    // With followRedirects off, the 302 and its location header are the answer.
    manual.followRedirects = false;
    const HttpResponse returned = test::waitFor(client.send(manual));
    EXPECT_EQ(returned.status, 302);
    EXPECT_EQ(returned.header("location"), server.url(QStringLiteral("/end")).toEncoded());

    HttpRequest loop;
    loop.url = server.url(QStringLiteral("/loop"));
    // /loop never ends, so after 3 redirects the client gives up with tooManyRedirects.
    loop.maxRedirects = 3;
    EXPECT_EQ(failureOf(client, loop), HttpError::Kind::tooManyRedirects);

    HttpRequest away;
    away.url = server.url(QStringLiteral("/away"));
    // The redirect target is held to the same address rule as the first URL, so plain http off
    // this machine is refused.
    EXPECT_EQ(failureOf(client, away), HttpError::Kind::refusedAddress);
}

TEST(HttpClientTest, CredentialsNeverFollowARedirectToAnotherOrigin) {
    FakeHttpServer other;
    FakeHttpServer server;
    // /same stays on the origin, /other-port goes to another server, and /other-host names this
    // server's port under localhost. Each of the last two counts as another origin.
    server.setHandler([&](const test::RecordedRequest& request) {
        if (request.url.path() == QLatin1String("/same"))
            return FakeResponse::redirect("/end", 307);
        if (request.url.path() == QLatin1String("/other-port"))
            return FakeResponse::redirect(other.url(QStringLiteral("/end")).toEncoded(), 307);
        if (request.url.path() == QLatin1String("/other-host"))
            return FakeResponse::redirect(
                QStringLiteral("http://localhost:%1/end").arg(server.port()).toLatin1(), 308);
        return FakeResponse::json("\"done\"");
    });
    HttpClient client;
    HttpRequest request;
    request.method = "POST";
    // Four headers that identify the caller and two that do not.
    request.headers = {{"Authorization", "Bearer secret"},  {"Cookie", "session=1"},
                       {"X-Api-Key", "k"},                  {"Proxy-Authorization", "Basic x"},
                       {"Content-Type", "application/json"}, {"X-Correlation-Id", "abc"}};
    request.body = "{}";

    request.url = server.url(QStringLiteral("/same"));
    test::waitFor(client.send(request));
    // A same-origin 307 keeps the credentials, so Authorization and Cookie arrive at /end.
    EXPECT_EQ(server.requests().last().url.path(), QStringLiteral("/end"));
    EXPECT_EQ(server.requests().last().header("authorization"), QByteArray("Bearer secret"));
    EXPECT_EQ(server.requests().last().header("cookie"), QByteArray("session=1"));

    // A body repeated by 307/308 may hold a credential of its own: it never goes to another origin.
    const int sameOriginRequests = server.requests().size();
    for (const QString& path : {QStringLiteral("/other-port"), QStringLiteral("/other-host")}) {
        request.url = server.url(path);
        EXPECT_EQ(failureOf(client, request), HttpError::Kind::refusedRedirect) << path.toStdString();
    }
    // Both redirects are refused before being followed, so the other server gets nothing and this
    // server sees only the two first requests.
    EXPECT_TRUE(other.requests().isEmpty());
    EXPECT_EQ(server.requests().size(), sameOriginRequests + 2);

    // Without a body the request goes on, without the headers that prove who the caller is.
    request.method = "GET";
    request.body.clear();
    for (const QString& path : {QStringLiteral("/other-port"), QStringLiteral("/other-host")}) {
        request.url = server.url(path);
        const HttpResponse response = test::waitFor(client.send(request));
        // The /other-port redirect ends at the other server; the /other-host one ends at this
        // server under its other name.
        const test::RecordedRequest& arrived = path == QLatin1String("/other-port") ? other.requests().last()
                                                                                    : server.requests().last();
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(arrived.url.path(), QStringLiteral("/end"));
        // The four identifying headers are dropped, while Content-Type and the correlation id are
        // kept.
        for (const QByteArray name : {"authorization", "cookie", "x-api-key", "proxy-authorization"})
            EXPECT_FALSE(arrived.hasHeader(name)) << path.toStdString() << " " << name.toStdString();
        EXPECT_EQ(arrived.header("content-type"), QByteArray("application/json")) << path.toStdString();
        EXPECT_EQ(arrived.header("x-correlation-id"), QByteArray("abc")) << path.toStdString();
    }
}

// Each kind of failure is told apart: the callers decide by it what to log and what to report.
TEST(HttpClientTest, SlowClosedDroppedOversizedUndecodableAndInsecureAnswersFail) {
    FakeHttpServer server;
    server.setHandler([](const test::RecordedRequest& request) {
        // Every answer is 2000 bytes of JSON unless the path changes it with a 2 second delay, a
        // drop after 10 body bytes, or a gzip-marked body.
        FakeResponse response = FakeResponse::json(QByteArray(2000, 'x'));
        if (request.url.path() == QLatin1String("/slow"))
            response.delay = std::chrono::milliseconds(2000);
        if (request.url.path() == QLatin1String("/drop"))
            response.dropAfterBodyBytes = 10;
        if (request.url.path().startsWith(QLatin1String("/garbled"))) {
            if (request.url.path() == QLatin1String("/garbled-error"))
                response.status = 500;
            response.headers.emplaceBack("Content-Encoding", "gzip");
            // More than the client's read buffer holds at once.
            response.body = QByteArray("\x1f\x8b\x08\x00", 4) + QByteArray(200 * 1024, 'g');
        }
        return response;
    });
    HttpClient client;

    HttpRequest slow;
    slow.url = server.url(QStringLiteral("/slow"));
    slow.timeout = std::chrono::milliseconds(100);
    // A 100 ms limit against a 2000 ms delay.
    EXPECT_EQ(failureOf(client, slow), HttpError::Kind::timeout);

    HttpRequest dropped;
    dropped.url = server.url(QStringLiteral("/drop"));
    // The connection closes after 10 of the 2000 body bytes.
    EXPECT_EQ(failureOf(client, dropped), HttpError::Kind::brokenOff);

    test::RawAnswerServer notHttp("garbage\r\n\r\n");
    HttpRequest malformed;
    malformed.url = notHttp.url();
    // An answer that is not HTTP at all also counts as broken off.
    EXPECT_EQ(failureOf(client, malformed), HttpError::Kind::brokenOff);

    HttpRequest large;
    large.url = server.url(QStringLiteral("/large"));
    large.maxBodyBytes = 1000;
    // 2000 bytes against a limit of 1000.
    EXPECT_EQ(failureOf(client, large), HttpError::Kind::bodyTooLarge);

    HttpRequest closed;
    closed.url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));
    { FakeHttpServer other; closed.url.setPort(other.port()); }
    EXPECT_EQ(failureOf(client, closed), HttpError::Kind::refused);

    // A body in an encoding that was not asked for is refused, and without Qt's complaints of a
    // reply failed twice and then read.
    HttpRequest garbled;
    garbled.url = server.url(QStringLiteral("/garbled"));
    // A long limit, so the failure must come from the encoding and not from time.
    garbled.timeout = std::chrono::seconds(60);
    {
        const test::CapturedLog log;
        EXPECT_EQ(failureOf(client, garbled), HttpError::Kind::undecodable);
        // settle lets Qt messages that come after the failure reach the captured log before it is
        // checked.
        test::settle();
        EXPECT_FALSE(log.contains(QStringLiteral("must only be called once"))) << log.messages().join('\n').toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("device not open"))) << log.messages().join('\n').toStdString();
    }
    // An error status is an answer, whatever its body.
    garbled.url = server.url(QStringLiteral("/garbled-error"));
    // The same body with status 500 is returned as a response.
    EXPECT_EQ(test::waitFor(client.send(garbled), std::chrono::seconds(20)).status, 500);

    test::TlsRefusingServer refusing;
    HttpRequest insecure;
    insecure.url = refusing.url();
    // A server that refuses the TLS handshake gives a tls failure.
    EXPECT_EQ(failureOf(client, insecure), HttpError::Kind::tls);
}

TEST(HttpClientTest, AnEndlessAnswerIsCutAtItsLimitAndItsConnectionClosed) {
    constexpr qint64 limit = 2 * 1024 * 1024;
    // What the connection's buffers and Qt's network thread take in before the close lands may pass
    // the limit; an answer that is never cut passes it by the server's whole gigabyte.
    constexpr qint64 inFlight = 64 * 1024 * 1024;
    // Four endless answers: chunked under both POST and GET, a body ended only by the connection
    // closing, and a declared length beyond the limit.
    const struct {
        const char* name;
        EndlessAnswerServer::Framing framing;
        QByteArray method;
    } cases[] = {
        {"a function's chunked answer", EndlessAnswerServer::Framing::chunked, "POST"},
        {"a picture's chunked answer", EndlessAnswerServer::Framing::chunked, "GET"},
        {"ended by the connection", EndlessAnswerServer::Framing::untilClose, "GET"},
        {"a length past the limit", EndlessAnswerServer::Framing::hugeLength, "POST"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EndlessAnswerServer server(entry.framing);
        HttpClient client;
        HttpRequest request;
        request.method = entry.method;
        request.url = server.url(QStringLiteral("/lookup?token=secret"));
        if (entry.method == "POST")
            request.body = "{\"barcode\":\"4006381333931\"}";
        request.maxBodyBytes = limit;
        // Reading the limit's worth takes a while in a sanitizer build on a busy machine: the
        // answer is cut by its size, never by the request's time limit, however slow.
        request.timeout = std::chrono::minutes(3);

        // The test waits 10 seconds longer than the request may take, so the failure reported is
        // the client's own.
        const HttpError error = errorOf(client, request, request.timeout + std::chrono::seconds(10));
        EXPECT_EQ(error.kind(), HttpError::Kind::bodyTooLarge);
        // The server must see its connection end, having sent less than the limit plus 64 MiB of
        // slack.
        EXPECT_TRUE(server.waitUntilEnded());
        EXPECT_LT(server.bodyBytesSent(), limit + inFlight);
        // The size is the reason; the address by its origin, as its query may hold a token.
        EXPECT_EQ(error.message(),
                  QStringLiteral("answer from %1 cut at its size limit of %2 bytes").arg(server.url().toString().chopped(1)).arg(limit));
    }
}

// Its pieces are a few bytes of gzip each: read to the size limit, they would take minutes.
TEST(HttpClientTest, AnEndlessAnswerInAnEncodingNotAskedForIsRefusedAsItsHeadersArrive) {
    EndlessAnswerServer server(EndlessAnswerServer::Framing::gzipChunked);
    HttpClient client;
    HttpRequest request;
    request.method = "POST";
    request.url = server.url(QStringLiteral("/lookup?token=secret"));
    request.body = "{\"barcode\":\"4006381333931\"}";

    const HttpError error = errorOf(client, request);
    // Refused from the headers alone, as undecodable, before the body reaches maxBodyBytes; the
    // server then sees its connection end.
    EXPECT_EQ(error.kind(), HttpError::Kind::undecodable);
    EXPECT_EQ(error.message(), QStringLiteral("%1: a body encoded as gzip, which was not asked for")
                                   .arg(server.url().toString().chopped(1)));
    EXPECT_TRUE(server.waitUntilEnded());
    EXPECT_LT(server.bodyBytesSent(), request.maxBodyBytes);
}

TEST(HttpClientTest, AnAnswerStillComingAtTheTimeLimitHasItsConnectionClosed) {
    // Up to 1 GiB over 10 seconds with 20 ms pauses, so the answer is still arriving when the 300
    // ms limit passes.
    EndlessAnswerServer server(EndlessAnswerServer::Framing::chunked, {},
                               {.bytes = qint64(1) << 30, .time = std::chrono::seconds(10),
                                .pause = std::chrono::milliseconds(20)});
    HttpClient client;
    HttpRequest request;
    request.url = server.url();
    request.timeout = std::chrono::milliseconds(300);

    EXPECT_EQ(failureOf(client, request), HttpError::Kind::timeout);
    // waitUntilEnded shows the client closed the connection at the timeout rather than leaving it
    // open.
    EXPECT_TRUE(server.waitUntilEnded());
}

}  // namespace
