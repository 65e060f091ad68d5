#pragma once

#include "domain/parsing/code_object_parser.h"
#include "domain/parsing/redirect_lookup.h"

#include <QRegularExpression>

#include <memory>

class ConnectivityCheckerService;

// LinkedIn personal profile, company and job links, on any one subdomain and in any letter case.
// A link on LinkedIn's hosts that does not name the domain as written (its short links) is first
// followed to the page it leads to, when the device is online.
class LinkedinCodeParser : public CodeObjectParser {
public:
    LinkedinCodeParser(std::shared_ptr<ConnectivityCheckerService> connectivity, RedirectLookup lookup);

    // What the redirect lookup may fetch: https on LinkedIn's domain and its short-link domain.
    static QList<RedirectLookup::Host> lookupHosts();

    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

    // The LinkedIn profile, company or job link that `url` redirects to, resolved, or nothing.
    QCoro::Task<std::optional<QString>> getRedirectedUrl(QUrl url) const;

private:
    // A web link that does not name the domain, on a host the lookup may fetch.
    bool mayLeadToAPage(const QString& link) const;

    std::shared_ptr<ConnectivityCheckerService> connectivity_;
    RedirectLookup lookup_;
    QRegularExpression pattern_;
};
