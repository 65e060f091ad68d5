#pragma once

#include "core/errors/app_exception.h"

// A record's field map lacks a required field or holds a value of the wrong kind.
class MalformedMapException : public AppException {
public:
    using AppException::AppException;
};
