/*
 * Recognises TikTok profile links and takes the user name from them, keeping the scanned text on
 * the resulting code. A "vm." short link is first resolved through its redirect, but only when the
 * device is online. The pattern built in the constructor does three jobs: it filters the message,
 * it extracts the name, and it checks where a redirect leads.
 */
#include "domain/parsing/tiktok_code_parser.h"

#include "domain/codes/tiktok_code.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/parsing/scanned_code_common.h"

TikTokCodeParser::TikTokCodeParser(std::shared_ptr<ConnectivityCheckerService> connectivity, RedirectLookup lookup)
    : connectivity_(std::move(connectivity)),
      lookup_(std::move(lookup)),
      pattern_(TikTokCode::domain, QString(), QStringLiteral("/@([a-zA-Z0-9_]+)"), {QStringLiteral("vm.")}) {}

QList<RedirectLookup::Host> TikTokCodeParser::lookupHosts() { return RedirectLookup::httpsHosts({TikTokCode::domain}); }

QCoro::Task<std::shared_ptr<const CodeObject>> TikTokCodeParser::parse(QString message, CodeSymbologies symbology) {
    if (!pattern_.accepts(message))
        co_return {};
    QString linkToMatch = message;
    const QUrl shortLink(message);
    // The short-link path runs only when the text contains "//vm." and the lookup admits the URL.
    // When the device is offline or no acceptable redirect comes back, the original text is
    // matched as it is.
    if (message.contains(QStringLiteral("//vm.")) && lookup_.admits(shortLink)) {
        const bool online = co_await connectivity_->hasConnection();
        std::optional<QString> redirected;
        if (online)
            redirected = co_await getRedirectedUrl(shortLink);
        if (redirected)
            linkToMatch = *redirected;
    }
    const auto username = pattern_.profileIn(linkToMatch);
    if (!username)
        co_return {};
    co_return std::make_shared<TikTokCode>(scannedCodeCommon(symbology), *username, message);
}

QCoro::Task<std::optional<QString>> TikTokCodeParser::getRedirectedUrl(QUrl url) const {
    // A redirect target is taken only when it mentions the TikTok pattern. Any other target yields
    // nothing, so parse goes on with the short link.
    return lookup_.follow(std::move(url), [this](const QString& location, const QUrl&) -> std::optional<QString> {
        if (pattern_.mentions(location))
            return location;
        return std::nullopt;
    });
}
