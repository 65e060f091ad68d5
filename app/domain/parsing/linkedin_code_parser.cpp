/*
 * Recognises LinkedIn profile, company and job links with a case-insensitive pattern that captures
 * the path kind and the identifier. Other web links are followed through RedirectLookup when the
 * lookup admits their host and the connectivity service reports a connection; the pattern is then
 * tried again on the page the redirects lead to. The record keeps the original message, not the
 * resolved link.
 */
#include "domain/parsing/linkedin_code_parser.h"

#include "domain/codes/linkedin_code.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/parsing/scanned_code_common.h"

namespace {

const QString shortLinkDomain = QStringLiteral("lnkd.in");

// Maps the first capture. The kind is lowercased because the pattern ignores case, so "Company"
// gives company and "JOBS/VIEW" gives job; "in" falls through to personal.
LinkedinProfileType profileTypeOf(const QString& pathKind) {
    const QString kind = pathKind.toLower();
    if (kind == QLatin1String("company"))
        return LinkedinProfileType::company;
    if (kind == QLatin1String("jobs/view"))
        return LinkedinProfileType::job;
    return LinkedinProfileType::personal;
}

// A resolved redirect counts only when its host is the domain or one of its subdomains and its
// path holds one of the three page kinds.
bool isPageOfTheDomain(const QUrl& url) {
    const QString host = url.host();
    const QString path = url.path();
    return RedirectLookup::isOnDomain(host, LinkedinCode::domain) &&
           (path.contains(QLatin1String("/in/")) || path.contains(QLatin1String("/company/")) ||
            path.contains(QLatin1String("/jobs/view/")));
}

}  // namespace

LinkedinCodeParser::LinkedinCodeParser(std::shared_ptr<ConnectivityCheckerService> connectivity, RedirectLookup lookup)
    : connectivity_(std::move(connectivity)),
      lookup_(std::move(lookup)),
      pattern_(QStringLiteral("https?://(?:[a-zA-Z0-9-]+\\.)?") + QRegularExpression::escape(LinkedinCode::domain) +
                   QStringLiteral("/(in|company|jobs/view)/([^/?#\\s]+)"),
               QRegularExpression::CaseInsensitiveOption) {}

QList<RedirectLookup::Host> LinkedinCodeParser::lookupHosts() {
    return RedirectLookup::httpsHosts({LinkedinCode::domain, shortLinkDomain});
}

QCoro::Task<std::shared_ptr<const CodeObject>> LinkedinCodeParser::parse(QString message, CodeSymbologies symbology) {
    const QString trimmed = message.trimmed();
    auto match = pattern_.match(trimmed);
    // Redirects are tried only when the direct match fails, and the connectivity check comes
    // first, so an offline device never reaches the network.
    if (!match.hasMatch() && mayLeadToAPage(trimmed)) {
        const bool online = co_await connectivity_->hasConnection();
        std::optional<QString> redirected;
        if (online)
            redirected = co_await getRedirectedUrl(QUrl(trimmed));
        if (redirected)
            match = pattern_.match(*redirected);
    }
    if (!match.hasMatch())
        co_return {};
    // Group 2 becomes the identifier and group 1 the type; the untrimmed message is stored.
    co_return std::make_shared<LinkedinCode>(scannedCodeCommon(symbology),
                                             LinkedinCode::Fields{match.captured(2), profileTypeOf(match.captured(1))},
                                             message);
}

bool LinkedinCodeParser::mayLeadToAPage(const QString& link) const {
    const bool isWebLink = link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://"));
    // A link that names the domain as written but failed the pattern is not followed.
    return isWebLink && !link.contains(LinkedinCode::domain) && lookup_.admits(QUrl(link));
}

QCoro::Task<std::optional<QString>> LinkedinCodeParser::getRedirectedUrl(QUrl url) const {
    // The target ends the lookup at the first redirect that lands on a LinkedIn page. Otherwise
    // follow goes on while each location stays admitted.
    return lookup_.follow(std::move(url), [](const QString&, const QUrl& resolved) -> std::optional<QString> {
        if (isPageOfTheDomain(resolved))
            return resolved.toString();
        return std::nullopt;
    });
}
