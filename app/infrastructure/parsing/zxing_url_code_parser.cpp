#include "infrastructure/parsing/zxing_url_code_parser.h"

#include "core/text/percent_coding.h"
#include "domain/codes/url_code.h"
#include "domain/parsing/scanned_code_common.h"

namespace {

// The link with the escapes that encoding a link writes decoded (%20, %C3%A9), but only when
// encoding it again gives back the link as scanned; escapes that carry meaning (%26) stay.
QString readableLink(const QString& link) {
    const auto decoded = PercentCoding::decodeUriEncoded(link);
    if (decoded && PercentCoding::encodeUriKeepingEscapes(*decoded) == link)
        return *decoded;
    return link;
}

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> ZxingUrlCodeParser::parse(QString message, CodeSymbologies symbology) {
    auto result = bookmarkParser_.parse(message);
    if (!result)
        result = urltoParser_.parse(message);
    if (!result)
        result = uriParser_.parseSchema(message);
    if (!result)
        co_return {};
    co_return std::make_shared<UrlCode>(scannedCodeCommon(symbology),
                                        UrlCode::Fields{.url = readableLink(result->uri), .urlTitle = result->title},
                                        message);
}
