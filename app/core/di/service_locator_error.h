#pragma once

#include <stdexcept>

// A lookup or registration that the code should never make: a programming error.
class ServiceLocatorError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
