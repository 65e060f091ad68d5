#pragma once

#include "domain/actions/code_action_service.h"

// Composes a mail from an e-mail record.
class EmailCodeActionService : public CodeActionService {};
