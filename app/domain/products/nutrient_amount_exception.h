#pragma once

#include "core/errors/app_exception.h"

// A nutrient amount of the product lookup's answer that is not a number.
class NutrientAmountException : public AppException {
public:
    using AppException::AppException;
};
