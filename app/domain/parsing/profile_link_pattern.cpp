#include "domain/parsing/profile_link_pattern.h"

#include <algorithm>

const QString ProfileLinkPattern::restOfLine = QStringLiteral("([^\\n\\r\\x{2028}\\x{2029}]*)");

ProfileLinkPattern::ProfileLinkPattern(const QString& domain, const QString& prefixPath, const QString& profilePath,
                                       const QStringList& extraSubdomains)
    : pattern_(QStringLiteral("https?://(?:www\\.)?") + QRegularExpression::escape(domain) + profilePath) {
    const QStringList subdomains = QStringList{QString(), QStringLiteral("www.")} + extraSubdomains;
    for (const char* scheme : {"https://", "http://"}) {
        for (const QString& subdomain : subdomains)
            prefixes_.append(QLatin1String(scheme) + subdomain + domain + prefixPath);
    }
}

bool ProfileLinkPattern::accepts(const QString& text) const {
    const auto startsText = [&](const QString& prefix) { return text.startsWith(prefix); };
    // A text equal to any prefix, or to a prefix plus a slash, is refused even when another prefix
    // starts it.
    const auto isBare = [&](const QString& prefix) { return text == prefix || text == prefix + QLatin1Char('/'); };
    return std::any_of(prefixes_.begin(), prefixes_.end(), startsText) &&
           std::none_of(prefixes_.begin(), prefixes_.end(), isBare);
}

bool ProfileLinkPattern::mentions(const QString& text) const {
    return std::any_of(prefixes_.begin(), prefixes_.end(), [&](const QString& prefix) { return text.contains(prefix); });
}

// The match is unanchored, so it may start anywhere in the text. A match without group 1 yields
// nothing.
std::optional<QString> ProfileLinkPattern::profileIn(const QString& text) const {
    const auto match = pattern_.match(text);
    if (!match.hasMatch() || !match.hasCaptured(1))
        return std::nullopt;
    return match.captured(1);
}
