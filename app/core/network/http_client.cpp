#include "core/network/http_client.h"

#include "core/network/http_error.h"

#include <QCoro/QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {

bool isLoopback(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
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
    if (!isAllowed(request.url))
        throw HttpError(HttpError::Kind::refusedAddress,
                        QStringLiteral("refused address: %1").arg(request.url.toString(QUrl::RemoveUserInfo)));

    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (request.followRedirects) {
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        networkRequest.setMaximumRedirectsAllowed(request.maxRedirects);
    } else {
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }

    std::unique_ptr<QNetworkReply> reply(manager_->sendCustomRequest(networkRequest, request.method, request.body));
    QNetworkReply* raw = reply.get();

    bool timedOut = false;
    bool tooLarge = false;
    bool refusedRedirect = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, raw, [&] {
        timedOut = true;
        raw->abort();
    });
    QObject::connect(raw, &QNetworkReply::redirected, raw, [&](const QUrl& target) {
        if (isAllowed(target)) {
            Q_EMIT raw->redirectAllowed();
        } else {
            refusedRedirect = true;
            raw->abort();
        }
    });
    const qint64 cap = request.maxBodyBytes;
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [&, cap](qint64 received, qint64) {
        if (received > cap) {
            tooLarge = true;
            raw->abort();
        }
    });
    deadline.start(request.timeout);

    co_await qCoro(raw).waitForFinished(std::chrono::milliseconds(-1));
    deadline.stop();

    if (timedOut)
        throw HttpError(HttpError::Kind::timeout, QStringLiteral("no answer within %1 ms").arg(request.timeout.count()));
    if (tooLarge)
        throw HttpError(HttpError::Kind::bodyTooLarge, QStringLiteral("answer larger than %1 bytes").arg(cap));
    if (refusedRedirect)
        throw HttpError(HttpError::Kind::refusedAddress, QStringLiteral("redirect to a refused address"));
    if (raw->error() == QNetworkReply::TooManyRedirectsError)
        throw HttpError(HttpError::Kind::tooManyRedirects, raw->errorString());

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw HttpError(HttpError::Kind::network, raw->errorString());

    HttpResponse response;
    response.status = status.toInt();
    response.headers = raw->rawHeaderPairs();
    response.body = raw->readAll();
    response.url = raw->url();
    if (response.body.size() > cap)
        throw HttpError(HttpError::Kind::bodyTooLarge, QStringLiteral("answer larger than %1 bytes").arg(cap));
    // A connection dropped mid-answer still carries a status; it is not an answer.
    if (raw->error() == QNetworkReply::RemoteHostClosedError || raw->error() == QNetworkReply::UnknownNetworkError ||
        raw->error() == QNetworkReply::ProtocolFailure)
        throw HttpError(HttpError::Kind::network, raw->errorString());
    // Qt hands back the last redirect answer of a loop instead of failing.
    if (request.followRedirects && response.status >= 300 && response.status < 400 && !response.header("location").isEmpty())
        throw HttpError(HttpError::Kind::tooManyRedirects, QStringLiteral("redirects did not end"));
    co_return response;
}
