#pragma once

#include "infrastructure/parsing/result/uri_parsed_result.h"

#include <QStringView>

#include <optional>

// The link rules that stand in for the generic link reader: a scheme counts only when followed by
// "://", so "mailto:" or "tel:" text, or a word, a colon and digits, is no link here.
class URIResultParserExtension {
public:
    // "URL:" or "URI:" and whatever follows, without further test; else a text that looks like a
    // link and is not possibly malicious.
    std::optional<UriParsedResult> parseSchema(QStringView text) const;

    static bool isBasicallyValidURI(QStringView text);
    // Holds a character a link may not hold, or a user name before the host.
    static bool isPossiblyMaliciousURI(QStringView text);
};
