#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises MECARD, BIZCARD and AU address-book cards.
class ContactCodeParser : public CodeObjectParser {};
