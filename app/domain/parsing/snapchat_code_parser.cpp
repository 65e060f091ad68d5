/*
 * Snapchat links under "/add": the profile is only the letters and digits, with an optional
 * "?src=QR_CODE" after them.
 */
#include "domain/parsing/snapchat_code_parser.h"

SnapchatCodeParser::SnapchatCodeParser()
    : ProfileLinkParser(ProfileLinkPattern(SnapchatCode::domain, QStringLiteral("/add"),
                                           QStringLiteral("/add/([a-zA-Z0-9]+)(?:\\?src=QR_CODE)?"))) {}
