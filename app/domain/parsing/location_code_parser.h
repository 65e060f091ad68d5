#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises geographic location links.
class LocationCodeParser : public CodeObjectParser {};
