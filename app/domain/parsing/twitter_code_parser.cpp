#include "domain/parsing/twitter_code_parser.h"

// The path after "/" runs to the end of the line, so a query stays part of the user name.
TwitterCodeParser::TwitterCodeParser()
    : ProfileLinkParser(ProfileLinkPattern(TwitterCode::domain, QString(), QLatin1Char('/') + ProfileLinkPattern::restOfLine)) {}
