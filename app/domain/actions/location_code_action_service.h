#pragma once

#include "domain/actions/code_action_service.h"

// Shows a location record's place in a map app.
class LocationCodeActionService : public CodeActionService {};
