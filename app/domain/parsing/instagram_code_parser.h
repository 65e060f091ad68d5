#pragma once

#include "domain/codes/instagram_code.h"
#include "domain/parsing/profile_link_parser.h"

// Instagram profile links; the path, query included, is the user name, percent-decoded.
class InstagramCodeParser : public ProfileLinkParser<InstagramCode> {
public:
    InstagramCodeParser();
};
