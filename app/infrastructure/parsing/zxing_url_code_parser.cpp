#include "infrastructure/parsing/zxing_url_code_parser.h"

#include "core/text/percent_coding.h"
#include "domain/codes/url_code.h"
#include "domain/parsing/scanned_code_common.h"

namespace {

// The link decoded for reading, but only when encoding it again gives back the link as scanned:
// escapes such as %26 or %2F change the address when decoded, so such a link is kept whole.
QString readableLink(const QString& link) {
    const auto decoded = PercentCoding::decode(link);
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
