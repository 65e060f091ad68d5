#pragma once

#include "core/errors/app_exception.h"

// A stored value that cannot be read back: its bytes end too soon, name an unknown type, or lack
// a field of the kind its record needs.
class BoxReadException : public AppException {
public:
    using AppException::AppException;
};
