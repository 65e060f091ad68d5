#pragma once

#include "domain/parsing/code_object_parser.h"

// Recognises calendar events.
class CalendarCodeParser : public CodeObjectParser {};
