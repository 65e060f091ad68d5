#pragma once

#include "core/errors/app_exception.h"

// The share sheet refused a request it cannot show.
class ShareRequestRejectedException : public AppException {
public:
    using AppException::AppException;
};
