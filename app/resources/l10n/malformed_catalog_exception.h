#pragma once

#include "core/errors/app_exception.h"

// A catalog file that is not a JSON object of texts.
class MalformedCatalogException : public AppException {
public:
    using AppException::AppException;
};
