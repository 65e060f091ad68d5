#pragma once

#include <exception>

// Whether a failed product lookup failed only because the device is offline, the server answered
// too slowly, or no backend is configured (which the transport says once): such a failure is
// expected and not logged. A cut, refused or undecodable answer goes to the error log, which
// names its cause.
bool isExpectedLookupFailure(std::exception_ptr failure);

// Whether a failed product lookup failed because the server answered too slowly.
bool isTimedOutFailure(std::exception_ptr failure);
