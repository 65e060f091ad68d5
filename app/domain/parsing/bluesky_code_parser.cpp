/*
 * Bluesky links: after "/profile/", the rest of the line, kept as written, is the profile.
 */
#include "domain/parsing/bluesky_code_parser.h"

BlueskyCodeParser::BlueskyCodeParser()
    : ProfileLinkParser(ProfileLinkPattern(BlueskyCode::domain, QStringLiteral("/"), QStringLiteral("/profile/") + ProfileLinkPattern::restOfLine)) {}
