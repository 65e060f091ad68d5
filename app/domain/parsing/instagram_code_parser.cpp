/*
 * Instagram links: everything after the domain's slash is the user name, then percent-decoded.
 */
#include "domain/parsing/instagram_code_parser.h"

InstagramCodeParser::InstagramCodeParser()
    : ProfileLinkParser(ProfileLinkPattern(InstagramCode::domain, QString(), QLatin1Char('/') + ProfileLinkPattern::restOfLine), Profile::percentDecoded) {}
