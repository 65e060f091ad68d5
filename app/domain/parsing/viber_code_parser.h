#pragma once

#include "domain/codes/viber_code.h"
#include "domain/parsing/app_phone_link_parser.h"

// "viber://add?number=" links.
class ViberCodeParser : public AppPhoneLinkParser<ViberCode> {};
