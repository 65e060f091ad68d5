#pragma once

#include "application/creation/forms/requires_one_of_group_validator.h"

// The group rule of the Spotify form (an artist or a track).
class SpotifyRequireValidator : public RequiresOneOfGroupValidator {
public:
    SpotifyRequireValidator();
};
