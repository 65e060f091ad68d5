#pragma once

#include "core/errors/app_exception.h"

// An event was meant for a calendar the device does not have.
class CalendarNotFoundException : public AppException {
public:
    using AppException::AppException;
};
