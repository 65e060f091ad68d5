#include "core/network/http_client.h"

#include "core/network/http_error.h"

#include <QCoro/QCoroNetworkReply>
#include <QLoggingCategory>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcNetwork, "tivora.network")

constexpr qint64 replyBufferBytes = 64 * 1024;

// Scheme, host and port: a path or query may carry a token.
QString originOf(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

bool isLoopback(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// How a reply that ended with an error failed; none when it is an answer, whatever its status.
std::optional<HttpError::Kind> failureOf(const QNetworkReply& reply, int status) {
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::SslHandshakeFailedError)
        return HttpError::Kind::tls;
    if (error == QNetworkReply::ConnectionRefusedError)
        return HttpError::Kind::refused;
    // A connection dropped mid-answer may still carry a status; it is not an answer. Qt tells a
    // server that sent no valid HTTP by the same closed connection.
    if (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ProtocolFailure)
        return HttpError::Kind::brokenOff;
    if (status < 200 || error == QNetworkReply::UnknownNetworkError)
        return HttpError::Kind::network;
    return std::nullopt;
}

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

bool isRedirect(const HttpResponse& response) {
    return response.status >= 300 && response.status < 400 && !response.header("location").isEmpty();
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    const auto defaultPort = [](const QUrl& url) { return url.scheme().toLower() == QLatin1String("https") ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// Headers that prove who the caller is: they are meant for the server they were given to.
bool isCredential(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    if (lower == "authorization" || lower == "proxy-authorization" || lower == "cookie")
        return true;
    for (const char* word : {"token", "key", "secret", "auth", "session"}) {
        if (lower.contains(word))
            return true;
    }
    return false;
}

// The request that follows a redirect: 307 and 308 repeat it, the others become a GET. Credentials
// go no further than the origin they were given for; a body may hold one too (a refresh token, an
// API key), and 307/308 may not drop it, so such a redirect to another origin is refused.
HttpRequest redirected(const HttpRequest& request, const HttpResponse& response) {
    HttpRequest next = request;
    next.url = request.url.resolved(QUrl::fromEncoded(response.header("location")));
    const bool repeatsBody = response.status == 307 || response.status == 308;
    if (!repeatsBody && request.method != "HEAD") {
        next.method = "GET";
        next.body.clear();
    }
    if (!sameOrigin(request.url, next.url)) {
        if (!next.body.isEmpty()) {
            const QString message = QStringLiteral("refused to send a request body on to another origin: %1 -> %2")
                                        .arg(request.url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery),
                                             next.url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
            qCWarning(lcNetwork).noquote() << message;
            throw HttpError(HttpError::Kind::refusedRedirect, message);
        }
        next.headers.removeIf([](const auto& header) { return isCredential(header.first); });
    }
    return next;
}

}  // namespace

HttpClient::HttpClient() : manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setAutoDeleteReplies(false);
}

HttpClient::~HttpClient() = default;

bool HttpClient::isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()));
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    // Redirects are followed here, not by Qt, so that every hop is checked and counted.
    const QDeadlineTimer deadline(request.timeout);
    HttpResponse response = co_await sendOnce(request, deadline);
    int hops = 0;
    while (request.followRedirects && isRedirect(response)) {
        if (++hops > request.maxRedirects)
            throw HttpError(HttpError::Kind::tooManyRedirects,
                            QStringLiteral("more than %1 redirects").arg(request.maxRedirects));
        request = redirected(request, response);
        response = co_await sendOnce(request, deadline);
    }
    co_return response;
}

QCoro::Task<HttpResponse> HttpClient::sendOnce(const HttpRequest& request, const QDeadlineTimer& deadline) {
    if (!isAllowed(request.url))
        throw HttpError(HttpError::Kind::refusedAddress,
                        QStringLiteral("refused address: %1").arg(request.url.toString(QUrl::RemoveUserInfo)));
    if (deadline.hasExpired())
        throw HttpError(HttpError::Kind::timeout, QStringLiteral("no answer within %1 ms").arg(request.timeout.count()));

    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Bodies come as they are: Qt would inflate a compressed one on the main thread, as far as it
    // goes, before the cap below could see a byte of it. Qt leaves the body alone when the request
    // names its own encodings.
    networkRequest.setRawHeader("Accept-Encoding", "identity");

    // Qt reads no body after a HEAD only when it is sent as its own operation: as a custom verb it
    // waits for the length the answer names, which a GET would bring.
    std::unique_ptr<QNetworkReply> reply(request.method == "HEAD"
                                             ? manager_->head(networkRequest)
                                             : manager_->sendCustomRequest(networkRequest, request.method, request.body));
    QNetworkReply* raw = reply.get();

    bool timedOut = false;
    bool tooLarge = false;
    const qint64 cap = request.maxBodyBytes;
    // Qt keeps the whole answer when it arrives faster than it is read, and then reports neither
    // data nor progress: the reply holds at most one piece, and the body is taken as it comes, so
    // that the cap holds on every byte whatever the answer says of its length. A request with a body
    // starts on the next turn of the event loop and forgets a size given before it started: the size
    // is given again right after that start, before any answer can arrive.
    const auto limitBuffer = [raw] { raw->setReadBufferSize(replyBufferBytes); };
    limitBuffer();
    QMetaObject::invokeMethod(raw, limitBuffer, Qt::QueuedConnection);
    QByteArray body;
    // A body in an encoding that was not asked for is refused as its headers arrive, not read to
    // the cap first: a few bytes a piece, it could take minutes to get there. An error answer is
    // still told by its status, whatever its body.
    QByteArray refusedEncoding;
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [&] {
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray encoding = raw->rawHeader("Content-Encoding");
        if (!isSuccess(status) || encoding.isEmpty() || encoding.compare("identity", Qt::CaseInsensitive) == 0)
            return;
        refusedEncoding = encoding;
        QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    const auto take = [&] {
        if (tooLarge || !refusedEncoding.isEmpty())
            return;
        body += raw->read(cap + 1 - body.size());
        if (body.size() <= cap)
            return;
        tooLarge = true;
        // Not inside the reply's own signal: aborting ends the wait, which deletes the reply.
        QMetaObject::invokeMethod(raw, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    QObject::connect(raw, &QNetworkReply::readyRead, raw, take);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, raw, [&] {
        timedOut = true;
        raw->abort();
    });
    timer.start(std::chrono::milliseconds(deadline.remainingTime()));

    co_await qCoro(raw).waitForFinished(std::chrono::milliseconds(-1));
    timer.stop();
    if (!timedOut)
        take();

    // The messages name the origin only: a path or query may carry a token.
    if (!refusedEncoding.isEmpty())
        throw HttpError(HttpError::Kind::undecodable,
                        QStringLiteral("%1: a body encoded as %2, which was not asked for")
                            .arg(originOf(request.url), QString::fromLatin1(refusedEncoding)));
    if (tooLarge)
        throw HttpError(HttpError::Kind::bodyTooLarge, QStringLiteral("answer from %1 cut at its size limit of %2 bytes")
                                                           .arg(originOf(request.url))
                                                           .arg(cap));
    if (timedOut)
        throw HttpError(HttpError::Kind::timeout, QStringLiteral("no answer within %1 ms").arg(request.timeout.count()));

    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (const std::optional<HttpError::Kind> failure = failureOf(*raw, status)) {
        if (*failure == HttpError::Kind::network || *failure == HttpError::Kind::refused ||
            *failure == HttpError::Kind::brokenOff)
            throw HttpError(*failure, raw->errorString());
        throw HttpError(*failure, QStringLiteral("%1: %2").arg(originOf(request.url), raw->errorString()));
    }

    HttpResponse response;
    response.status = status;
    response.headers = raw->rawHeaderPairs();
    response.body = std::move(body);
    response.url = raw->url();
    co_return response;
}
