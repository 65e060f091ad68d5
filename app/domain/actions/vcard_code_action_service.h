#pragma once

#include "domain/actions/code_action_service.h"

// Saves a vCard record as a device contact.
class VCardCodeActionService : public CodeActionService {};
