#pragma once

#include "domain/backend/malformed_answer.h"

// The product lookup's answer lacks a required field, holds one of the wrong kind or names a
// source the lookup does not know.
class MalformedProductAnswer : public MalformedAnswer {
public:
    using MalformedAnswer::MalformedAnswer;
};
