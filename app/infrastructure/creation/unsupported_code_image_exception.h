#pragma once

#include "core/errors/app_exception.h"

// A record that the renderer cannot draw: "CodeObject type not supported" or
// "Barcode type not supported".
class UnsupportedCodeImageException : public AppException {
public:
    using AppException::AppException;
};
