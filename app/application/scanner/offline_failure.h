#pragma once

#include <exception>

// Whether a failed product lookup failed only because the device is offline: such a failure is
// expected and not logged.
bool isOfflineFailure(std::exception_ptr failure);

// Whether a failed product lookup failed because the server answered too slowly.
bool isTimedOutFailure(std::exception_ptr failure);
