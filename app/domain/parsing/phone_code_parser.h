#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises phone links.
class PhoneCodeParser : public CodeObjectParser {};
