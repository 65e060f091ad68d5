#include "ui/creation/forms/qr_spotify_form_view.h"

#include "domain/codes/spotify_code.h"

std::shared_ptr<const CodeObject> QrSpotifyFormView::buildFromModel() {
    const auto trimmed = [this](const QString& name) -> std::optional<QString> {
        const QString text = value(name).text().trimmed();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    return std::make_shared<SpotifyCode>(
        newQrCommon(), SpotifyCode::Fields{.artist = trimmed(QStringLiteral("artist")), .track = trimmed(QStringLiteral("track"))});
}
