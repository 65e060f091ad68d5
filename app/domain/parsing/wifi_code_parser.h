#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises Wi-Fi network descriptions.
class WifiCodeParser : public CodeObjectParser {};
