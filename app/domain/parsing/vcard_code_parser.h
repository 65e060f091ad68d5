#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises vCard contact cards.
class VCardCodeParser : public CodeObjectParser {};
