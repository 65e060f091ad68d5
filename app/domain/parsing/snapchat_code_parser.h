#pragma once

#include "domain/codes/snapchat_code.h"
#include "domain/parsing/profile_link_parser.h"

// Snapchat add-friend links: "/add/" and a user name of letters and digits.
class SnapchatCodeParser : public ProfileLinkParser<SnapchatCode> {
public:
    SnapchatCodeParser();
};
