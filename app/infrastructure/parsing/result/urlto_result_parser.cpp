#include "infrastructure/parsing/result/urlto_result_parser.h"

#include "infrastructure/parsing/result/result_text.h"

namespace {

constexpr qsizetype prefixLength = 6;

}  // namespace

std::optional<UriParsedResult> UrltoResultParser::parse(QStringView text) const {
    const QStringView raw = ResultText::massaged(text);
    if (!raw.startsWith(u"urlto:") && !raw.startsWith(u"URLTO:"))
        return std::nullopt;
    const qsizetype titleEnd = raw.indexOf(u':', prefixLength);
    if (titleEnd < 0)
        return std::nullopt;
    std::optional<QString> title;
    // "URLTO::a.b" gives no title at all.
    if (titleEnd > prefixLength)
        title = raw.sliced(prefixLength, titleEnd - prefixLength).toString();
    return UriParsedResult::make(raw.sliced(titleEnd + 1), title);
}
