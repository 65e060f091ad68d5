/*
 * Never returns nullptr: artist and track each come from trimmedUnlessBlank, so a record is built
 * even when both are missing.
 */
#include "ui/creation/forms/qr_spotify_form_view.h"

#include "domain/codes/spotify_code.h"

std::shared_ptr<const CodeObject> QrSpotifyFormView::buildFromModel() {
    return std::make_shared<SpotifyCode>(newQrCommon(), SpotifyCode::Fields{.artist = trimmedUnlessBlank(QStringLiteral("artist")),
                                                                            .track = trimmedUnlessBlank(QStringLiteral("track"))});
}
