#pragma once

#include "domain/parsing/code_object_parser.h"
#include "domain/parsing/profile_link_pattern.h"
#include "domain/parsing/redirect_lookup.h"

#include <memory>

class ConnectivityCheckerService;

// TikTok profile links ("/@" and a user name). A short link of the "vm." host is first followed
// to the profile it leads to, when the device is online.
class TikTokCodeParser : public CodeObjectParser {
public:
    TikTokCodeParser(std::shared_ptr<ConnectivityCheckerService> connectivity, RedirectLookup lookup);

    // What the short-link lookup may fetch: https on TikTok's hosts.
    static QList<RedirectLookup::Host> lookupHosts();

    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

    // The TikTok link that `url` redirects to, as its redirect wrote it, or nothing.
    QCoro::Task<std::optional<QString>> getRedirectedUrl(QUrl url) const;

private:
    std::shared_ptr<ConnectivityCheckerService> connectivity_;
    RedirectLookup lookup_;
    ProfileLinkPattern pattern_;
};
