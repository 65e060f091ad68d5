/*
 * Implements the redirect walk bounded by the allow-list. admits checks the scheme and host
 * against the list. follow sends each request with automatic redirects off, reads the redirect's
 * Location, asks the target about it, and continues only while the next address is admitted. One
 * deadline covers all the requests, and each answer's body is capped.
 */
#include "domain/parsing/redirect_lookup.h"

#include "core/network/http_client.h"
#include "core/network/http_error.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace {

// Only the status and the location are read; a redirect answer has no business being larger.
constexpr qint64 maxAnswerBytes = 64 * 1024;

// Only these statuses lead on to another address; any other answer, 200 included, ends the lookup.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

bool RedirectLookup::isOnDomain(const QString& host, const QString& domain) {
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

RedirectLookup::RedirectLookup(std::shared_ptr<HttpClient> client, QList<Host> hosts)
    : RedirectLookup(std::move(client), std::move(hosts), Limits()) {}

RedirectLookup::RedirectLookup(std::shared_ptr<HttpClient> client, QList<Host> hosts, Limits limits)
    : client_(std::move(client)), hosts_(std::move(hosts)), limits_(limits) {}

QList<RedirectLookup::Host> RedirectLookup::httpsHosts(const QStringList& domains) {
    QList<Host> hosts;
    for (const QString& domain : domains)
        hosts.append({QStringLiteral("https"), domain});
    return hosts;
}

bool RedirectLookup::admits(const QUrl& url) const {
    if (!url.isValid())
        return false;
    // Scheme and host are lowercased; the allow-list entries are compared as stored.
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    return std::any_of(hosts_.begin(), hosts_.end(), [&](const Host& allowed) {
        return scheme == allowed.scheme && isOnDomain(host, allowed.domain);
    });
}

QCoro::Task<std::optional<QString>> RedirectLookup::follow(QUrl url, Target target) const {
    if (!admits(url))
        co_return std::nullopt;
    // The deadline is started once, so the second request gets only the time the first one left
    // over.
    const QDeadlineTimer deadline(limits_.timeLimit);
    try {
        for (int redirects = 0;; ++redirects) {
            HttpRequest request;
            request.url = url;
            request.followRedirects = false;
            request.maxBodyBytes = maxAnswerBytes;
            // Each request's timeout is what remains of the shared deadline. Once that is spent,
            // no further request is sent.
            request.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
            if (request.timeout.count() <= 0)
                co_return std::nullopt;
            const HttpResponse response = co_await client_->send(request);
            // redirects counts the redirects already followed. With maxRedirects 5, five are
            // followed, and a sixth redirect answer ends the lookup.
            if (!isRedirect(response.status) || redirects == limits_.maxRedirects)
                co_return std::nullopt;
            const QString location = QString::fromUtf8(response.header("location"));
            if (location.isEmpty())
                co_return std::nullopt;
            const QUrl resolved = url.resolved(QUrl(location));
            // The target is asked before the allow-list check, so a target address outside the
            // list can be reported without ever being fetched.
            if (auto found = target(location, resolved))
                co_return found;
            if (!admits(resolved))
                co_return std::nullopt;
            url = resolved;
        }
    } catch (const HttpError&) {
        // Only HttpError becomes nothing; other exceptions leave the coroutine.
        co_return std::nullopt;
    }
}
