#pragma once

#include "domain/backend/firebase_functions_exception.h"

// The failure of the REST transport; caught with the callable transport's failures.
class RestFunctionsException : public FirebaseFunctionsException {
public:
    using FirebaseFunctionsException::FirebaseFunctionsException;
};
