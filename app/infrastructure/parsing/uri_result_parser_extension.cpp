#include "infrastructure/parsing/uri_result_parser_extension.h"

#include "infrastructure/parsing/result/result_text.h"
#include "infrastructure/parsing/result/uri_text_rules.h"

std::optional<UriParsedResult> URIResultParserExtension::parseSchema(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (raw.startsWith(u"URL:") || raw.startsWith(u"URI:"))
        return UriParsedResult::make(raw.sliced(4));
    const QStringView trimmed = raw.trimmed();
    if (!isBasicallyValidURI(trimmed) || isPossiblyMaliciousURI(trimmed))
        return std::nullopt;
    return UriParsedResult::make(trimmed);
}

bool URIResultParserExtension::isBasicallyValidURI(QStringView text) {
    return UriTextRules::isBasicallyValidUri(text, UriTextRules::SchemeEnd::colonSlashes);
}

bool URIResultParserExtension::isPossiblyMaliciousURI(QStringView text) {
    return !UriTextRules::hasOnlyLinkCharacters(text) || UriTextRules::hasUserInHost(text);
}
