#pragma once

#include "domain/codes/facebook_code.h"
#include "domain/parsing/profile_link_parser.h"

// Facebook page and profile links; the path, query included, is the profile, percent-decoded.
class FacebookCodeParser : public ProfileLinkParser<FacebookCode> {
public:
    FacebookCodeParser();
};
