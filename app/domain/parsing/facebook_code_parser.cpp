/*
 * Facebook links: everything after the domain's slash is the profile, then percent-decoded.
 */
#include "domain/parsing/facebook_code_parser.h"

FacebookCodeParser::FacebookCodeParser()
    : ProfileLinkParser(ProfileLinkPattern(FacebookCode::domain, QString(), QLatin1Char('/') + ProfileLinkPattern::restOfLine), Profile::percentDecoded) {}
