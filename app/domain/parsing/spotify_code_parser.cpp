#include "domain/parsing/spotify_code_parser.h"

#include "core/text/percent_coding.h"
#include "domain/codes/spotify_code.h"
#include "domain/parsing/scanned_code_common.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& searchRegex() {
    static const QRegularExpression regex(QStringLiteral("spotify:search:([^;]+)?;?(\\S+)?\\z"));
    return regex;
}

// Null for an absent part; a part with a malformed escape is not a search this parser reads.
// A "+" stands for a blank; an escaped "+" is the character itself.
std::optional<std::optional<QString>> decodedPart(const QRegularExpressionMatch& match, int group) {
    if (!match.hasCaptured(group))
        return std::optional<QString>();
    const auto decoded = PercentCoding::decode(match.captured(group).replace(u'+', u' '));
    if (!decoded)
        return std::nullopt;
    return std::optional(*decoded);
}

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> SpotifyCodeParser::parse(QString message, CodeSymbologies symbology) {
    const auto match = searchRegex().match(message);
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0))
        co_return {};
    const auto artist = decodedPart(match, 1);
    const auto track = decodedPart(match, 2);
    if (!artist || !track)
        co_return {};
    co_return std::make_shared<SpotifyCode>(scannedCodeCommon(symbology), SpotifyCode::Fields{*artist, *track},
                                            message);
}
