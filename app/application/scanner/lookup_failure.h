#pragma once

#include <exception>

// Whether a failed product lookup failed only because the device is offline, the server answered
// too slowly, or no backend is configured (which the transport says once): such a failure is
// expected and not logged. A refused connection, a broken-off, cut, refused or undecodable answer
// and an error answer go to the error log, which names their cause.
bool isExpectedLookupFailure(std::exception_ptr failure);

// Whether a failed product lookup failed because the server answered too slowly.
bool isTimedOutFailure(std::exception_ptr failure);
