#pragma once

#include "core/errors/app_exception.h"

// The backend did not accept the app's sign-in for the ticket lookup.
class LotteryTicketUnauthenticatedError : public AppException {
public:
    LotteryTicketUnauthenticatedError() : AppException(QStringLiteral("LotteryTicketUnauthenticatedError")) {}
};
