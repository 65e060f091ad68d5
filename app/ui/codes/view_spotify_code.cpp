/*
 * Builds the view record of a Spotify search from an optional artist and an optional track, each
 * shown as its own row when present.
 */
#include "ui/codes/view_spotify_code.h"

#include "domain/codes/spotify_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewSpotifyCode> ViewSpotifyCode::fromSpotifyCode(const std::shared_ptr<const SpotifyCode>& code,
                                                                        CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    std::vector<ViewBidimensionalCodeField> fields;
    if (code->artist())
        fields.push_back({s->qrCreationArtistLabel(), {*code->artist()}, false, true, FieldItemType::text});
    if (code->track())
        fields.push_back({s->qrCreationTrackLabel(), {*code->track()}, false, true, FieldItemType::text});
    // The subtitle falls back from custom title to track to artist, then to the literal "QR
    // Spotify". For example, a record with only an artist shows the artist.
    const QString subtitle =
        code->customTitle().value_or(code->track().value_or(code->artist().value_or(QStringLiteral("QR Spotify"))));
    // Only a record with an artist or a track is launchable. With neither, the view has no rows
    // and no action.
    return std::make_shared<const ViewSpotifyCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationSpotify(), subtitle, TivoraIcons::spotify),
        ViewBidimensionalContent{.callToAction = s->qrResultSpotifyCta(),
                                 .isLaunchable = code->artist() || code->track(),
                                 .fields = std::move(fields),
                                 .actionRecord = code});
}
