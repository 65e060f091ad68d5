#include "infrastructure/parsing/result/uri_parsed_result.h"

#include <algorithm>

namespace {

// The port runs from after the colon to the next "/" or the end, and must be non-empty and all
// digits: in "example.com:8080/a" it is "8080", in "mailto:x" it is "x".
bool isColonFollowedByPortNumber(QStringView uri, qsizetype colon) {
    const qsizetype start = colon + 1;
    qsizetype end = uri.indexOf(u'/', start);
    if (end < 0)
        end = uri.size();
    if (end <= start)
        return false;
    const QStringView port = uri.sliced(start, end - start);
    return std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

UriParsedResult UriParsedResult::make(QStringView uri, std::optional<QString> title) {
    QString link = uri.trimmed().toString();
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    if (colon < 0 || isColonFollowedByPortNumber(link, colon))
        link.prepend(QStringLiteral("http://"));
    return UriParsedResult{std::move(link), std::move(title)};
}
