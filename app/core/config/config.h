#pragma once

#include "core/values/value.h"

// The remote configuration keys with their local defaults, in the types the defaults are given
// in (several truth values as the whole numbers 0 and 1).
class Config {
public:
    static const ValueMap& defaults();
};
