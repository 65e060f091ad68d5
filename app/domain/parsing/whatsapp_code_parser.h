#pragma once

#include "domain/codes/whatsapp_code.h"
#include "domain/parsing/app_phone_link_parser.h"

// "whatsapp://send?phone=" links.
class WhatsappCodeParser : public AppPhoneLinkParser<WhatsappCode> {};
