#pragma once

#include "domain/products/product_lookup_outcome.h"

#include <exception>

// Whether a failed product lookup failed only because the device is offline, the server answered
// too slowly, or no backend is configured (which the transport says once): such a failure is
// expected and not logged. A refused connection, a broken-off, cut, refused or undecodable answer
// and an error answer go to the error log, which names their cause.
bool isExpectedLookupFailure(std::exception_ptr failure);

// What a failed product lookup says to the user: offline only when the server could not be
// reached, timed out when it answered too slowly, else failed.
ProductLookupOutcome lookupOutcomeOf(std::exception_ptr failure);
