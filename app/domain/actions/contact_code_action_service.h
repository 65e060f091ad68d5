#pragma once

#include "domain/actions/code_action_service.h"

// Saves a MECARD record as a device contact.
class ContactCodeActionService : public CodeActionService {};
