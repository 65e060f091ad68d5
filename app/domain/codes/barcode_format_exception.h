#pragma once

#include "core/errors/app_exception.h"

// Digits that the retail check-digit rules cannot read.
class BarcodeFormatException : public AppException {
public:
    using AppException::AppException;
};
