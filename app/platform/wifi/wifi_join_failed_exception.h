#pragma once

#include "core/errors/app_exception.h"

// The system refused to join the network; the message gives its reason.
class WifiJoinFailedException : public AppException {
public:
    using AppException::AppException;
};
