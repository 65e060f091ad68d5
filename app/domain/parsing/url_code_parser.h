#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises web links and bookmarks.
class UrlCodeParser : public CodeObjectParser {};
