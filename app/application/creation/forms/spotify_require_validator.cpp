#include "application/creation/forms/spotify_require_validator.h"

// Requires a value in the artist or the track control.
SpotifyRequireValidator::SpotifyRequireValidator()
    : RequiresOneOfGroupValidator({QStringLiteral("artist"), QStringLiteral("track")}) {}
