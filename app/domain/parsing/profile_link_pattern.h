#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

// The links of one social service that name a profile: "http://" or "https://", the service's
// domain with or without "www." (or another accepted subdomain), then a path that holds the
// profile. Letter case counts.
class ProfileLinkPattern {
public:
    // `prefixPath` ends every accepted prefix; `profilePath` follows the domain in the pattern and
    // captures the profile as its first group.
    ProfileLinkPattern(const QString& domain, const QString& prefixPath, const QString& profilePath,
                       const QStringList& extraSubdomains = {});

    // A group of every character up to the end of the line.
    static const QString restOfLine;

    // The text starts with an accepted prefix and is more than the bare site address.
    bool accepts(const QString& text) const;
    // An accepted prefix occurs anywhere in the text.
    bool mentions(const QString& text) const;
    // The profile of the first match anywhere in the text.
    std::optional<QString> profileIn(const QString& text) const;

private:
    QStringList prefixes_;
    QRegularExpression pattern_;
};
