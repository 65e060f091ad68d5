#pragma once

#include "domain/codes/twitter_code.h"
#include "domain/parsing/profile_link_parser.h"

// Twitter profile links; the path, query included, is the user name as written.
class TwitterCodeParser : public ProfileLinkParser<TwitterCode> {
public:
    TwitterCodeParser();
};
