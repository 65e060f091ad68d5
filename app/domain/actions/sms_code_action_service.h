#pragma once

#include "domain/actions/code_action_service.h"

// Composes an SMS from an SMS record.
class SmsCodeActionService : public CodeActionService {};
