#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class HttpClient;

// Follows a link's redirects by hand, one request at a time, to find where it leads. Only
// addresses on the allow-list are ever fetched; a redirect to any other address ends the lookup.
// Every failure (no answer, time limit, too many redirects, a foreign host) ends it with nothing.
class RedirectLookup {
public:
    // A scheme and a domain; the domain's subdomains are admitted with it.
    struct Host {
        QString scheme;
        QString domain;
    };

    struct Limits {
        int maxRedirects = 5;
        // For the whole lookup, all requests together.
        std::chrono::milliseconds timeLimit{5000};
    };

    // Asked about each redirect's location, as written and as resolved against the request; the
    // text to end the lookup with when the location is what is looked for.
    using Target = std::function<std::optional<QString>(const QString& location, const QUrl& resolved)>;

    // With the default limits: five redirects and five seconds.
    RedirectLookup(std::shared_ptr<HttpClient> client, QList<Host> hosts);
    RedirectLookup(std::shared_ptr<HttpClient> client, QList<Host> hosts, Limits limits);

    // The domain itself or one of its subdomains.
    static bool isOnDomain(const QString& host, const QString& domain);

    // https on each of these domains.
    static QList<Host> httpsHosts(const QStringList& domains);

    bool admits(const QUrl& url) const;

    QCoro::Task<std::optional<QString>> follow(QUrl url, Target target) const;

private:
    std::shared_ptr<HttpClient> client_;
    QList<Host> hosts_;
    Limits limits_;
};
