#pragma once

#include "domain/actions/code_action_service.h"

// Opens the app-scheme link or the web link of every link-based record.
class UrlBasedCodeActionService : public CodeActionService {};
