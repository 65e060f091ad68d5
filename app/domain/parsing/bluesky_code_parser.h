#pragma once

#include "domain/codes/bluesky_code.h"
#include "domain/parsing/profile_link_parser.h"

// Bluesky profile links: "/profile/" and the user name.
class BlueskyCodeParser : public ProfileLinkParser<BlueskyCode> {
public:
    BlueskyCodeParser();
};
