#pragma once

#include "core/network/unusable_answer.h"

// The identity service answered with an error, or without tokens.
class AuthException : public UnusableAnswer {
public:
    using UnusableAnswer::UnusableAnswer;
};
