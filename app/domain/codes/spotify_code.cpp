/*
 * Builds Spotify search records from an optional artist and an optional track. The payload, the
 * web search link and the app link each encode the pair differently. The payload trims the text
 * and turns spaces into plus signs, while both links escape the raw text. The title prefers a
 * custom title, then the track, then the artist.
 */
#include "domain/codes/spotify_code.h"

#include "core/text/percent_coding.h"
#include "domain/codes/field_reader.h"

namespace {

const QString artistKey = QStringLiteral("artist");
const QString trackKey = QStringLiteral("track");
const QString searchPrefix = QStringLiteral("spotify:search:");
const QString webSearchResults = QStringLiteral("https://open.spotify.com/search/results/");

// Blanks become "+" after the encoding, so the payload holds no white space that would end the
// search text and a "+" of the text itself stays escaped.
QString payloadPart(const std::optional<QString>& value) {
    // Replacing only after encoding means a literal "+" is already %2B and cannot be confused with
    // a converted space.
    return PercentCoding::encodeUriComponent(value.value_or(QString()).trimmed())
        .replace(QStringLiteral("%20"), QStringLiteral("+"));
}

// The value is not trimmed. An absent value becomes an empty component.
QString encoded(const std::optional<QString>& value) {
    return PercentCoding::encodeUriComponent(value.value_or(QString()));
}

}  // namespace

// For example, artist "a b" with track "c d" gives spotify:search:a+b;c+d. With no artist the
// payload still holds the leading semicolon, as in spotify:search:;c+d.
SpotifyCode::SpotifyCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message
                                     : searchPrefix + payloadPart(fields.artist) + QLatin1Char(';') +
                                           payloadPart(fields.track)),
      fields_(std::move(fields)) {}

std::shared_ptr<const SpotifyCode> SpotifyCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                           const ValueMap& fields) {
    const FieldReader reader(fields);
    return std::make_shared<SpotifyCode>(common, Fields{reader.optionalText(artistKey), reader.optionalText(trackKey)},
                                         message);
}

ValueMap SpotifyCode::serializeFields() const { return {{artistKey, fields_.artist}, {trackKey, fields_.track}}; }

QString SpotifyCode::serializeCodeObjectDataType() const { return QStringLiteral("spotify"); }

QString SpotifyCode::title() const {
    if (customTitle())
        return *customTitle();
    // A track, even an empty one, wins over the artist.
    return fields_.track.value_or(fields_.artist.value_or(QStringLiteral("QR Spotify")));
}

std::optional<QString> SpotifyCode::actionUrl() const {
    // Both parts are always present, an absent one as empty text, joined by a raw space.
    return webSearchResults + encoded(fields_.artist) + QLatin1Char(' ') + encoded(fields_.track);
}

// Unlike the payload, the semicolon appears only when an artist is set, and spaces stay as %20.
// For example, track "c d" alone gives spotify:search:c%20d.
std::optional<QString> SpotifyCode::urlSchema() const {
    QString link = searchPrefix;
    if (fields_.artist)
        link += encoded(fields_.artist) + QLatin1Char(';');
    return link + encoded(fields_.track);
}

ValueList SpotifyCode::contentProps() const { return {fields_.artist, fields_.track}; }
