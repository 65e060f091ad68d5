#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises e-mail links, addresses and message forms.
class EmailCodeParser : public CodeObjectParser {};
