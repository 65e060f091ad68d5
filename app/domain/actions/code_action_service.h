#pragma once

#include "domain/actions/code_action_callbacks.h"

#include <QCoro/QCoroTask>

#include <memory>

class BidimensionalCode;

// Performs a record's main action against the device. The outcome is reported only through the
// callbacks; the task completes when the action has ended. A record of a type the service does
// not serve is ignored.
class CodeActionService {
public:
    virtual ~CodeActionService() = default;

    virtual QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                                  CodeActionErrorCallback codeActionErrorCallback,
                                  CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                                  CodeActionSuccessCallback codeActionSuccessCallback) = 0;
};
