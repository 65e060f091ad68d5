#pragma once

#include "core/errors/app_exception.h"

// A failure of the winning-numbers lookup as the form is given it: the lookup has logged the
// failure behind it already, with its cause.
class LotteryTicketLookupError : public AppException {
public:
    using AppException::AppException;
};
