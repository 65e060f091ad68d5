#pragma once

#include "domain/backend/malformed_answer.h"

// The backend's answer to the winning-numbers lookup is not of the shape the lookup reads.
class MalformedWinningRowAnswer : public MalformedAnswer {
public:
    using MalformedAnswer::MalformedAnswer;
};
