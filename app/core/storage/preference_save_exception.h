#pragma once

#include "core/errors/app_exception.h"

// The preference file could not be saved; the value written keeps its earlier state.
class PreferenceSaveException : public AppException {
public:
    using AppException::AppException;
};
