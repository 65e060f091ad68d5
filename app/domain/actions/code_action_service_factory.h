#pragma once

#include "domain/actions/code_action_service.h"

#include <QCoro/QCoroTask>

#include <memory>

class BidimensionalCode;

// Picks the action service of a record's type from the container.
class CodeActionServiceFactory {
public:
    // Every link-based record gets the link service; the other types are matched exactly.
    // Throws QrCodeUnimplementedActionException for a type without an action.
    static QCoro::Task<std::shared_ptr<CodeActionService>> execute(std::shared_ptr<const BidimensionalCode> code);
};
