#pragma once

#include "domain/actions/code_action_callbacks.h"
#include "domain/codes/bidimensional_code.h"

#include <QCoro/QCoroTask>

#include <memory>

// A record's main action: logs the tap, then starts the action service of the record's type
// without waiting for it. Completes once the action has started; its outcome reaches the caller
// only through the callbacks. Throws QrCodeUnimplementedActionException for a type without an action.
QCoro::Task<> executeCodeAction(std::shared_ptr<const BidimensionalCode> code,
                                CodeActionSuccessCallback codeActionSuccessCallback,
                                CodeActionErrorCallback codeActionErrorCallback,
                                CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback);
