#pragma once

#include "core/errors/app_exception.h"

// The preference file could not be saved; the values stay set in memory.
class PreferenceSaveException : public AppException {
public:
    using AppException::AppException;
};
