#pragma once

#include "domain/backend/malformed_answer.h"

// A nutrient amount of the product lookup's answer that is not a number.
class NutrientAmountException : public MalformedAnswer {
public:
    using MalformedAnswer::MalformedAnswer;
};
