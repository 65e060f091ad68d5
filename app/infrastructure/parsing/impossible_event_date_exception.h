#pragma once

#include "core/errors/app_exception.h"

// An event's start or end names a day or a time that does not exist, such as 30 February or 25:00.
class ImpossibleEventDateException : public AppException {
public:
    using AppException::AppException;
};
