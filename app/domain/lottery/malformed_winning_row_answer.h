#pragma once

#include "core/errors/app_exception.h"

// The backend's answer to the winning-numbers lookup is not of the shape the lookup reads.
class MalformedWinningRowAnswer : public AppException {
public:
    using AppException::AppException;
};
