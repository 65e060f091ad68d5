#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Repairs link texts that start with a doubled scheme, as some code generators write them.
class UrlHelper {
public:
    // The trimmed text; when one scheme is followed directly by a second one, only the second
    // one is kept ("https://http://a.b" gives "http://a.b").
    static QString cleanUrl(const QString& text);
    // The cleaned text as a URI, or none when it cannot be parsed.
    static std::optional<QUrl> parseUri(const QString& text);
};
