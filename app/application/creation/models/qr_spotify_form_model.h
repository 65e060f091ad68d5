#pragma once

#include <QString>

// The values of the Spotify search form.
struct QrSpotifyFormModel {
    QString artist;
    QString track;

    bool operator==(const QrSpotifyFormModel&) const = default;
};
