#pragma once

#include "domain/consent/opt_in_session_service.h"

// This machine has no tracking-authorisation prompt, so it is never due.
class NativeOptInSessionService : public OptInSessionService {
public:
    QCoro::Task<bool> shouldShowNativeModal() override { co_return false; }
    QCoro::Task<> showNativeModal() override { co_return; }
};
