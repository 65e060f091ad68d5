#pragma once

#include "domain/actions/code_action_service.h"

// Adds a calendar record's event to a device calendar.
class CalendarCodeActionService : public CodeActionService {};
