#pragma once

#include "core/values/value.h"
#include "domain/backend/remote_function.h"

#include <QCoro/QCoroTask>

// Calls one backend function with a payload and completes with its decoded answer. Fails with
// FirebaseFunctionsException (RestFunctionsException over REST).
class FunctionService {
public:
    virtual ~FunctionService() = default;

    virtual QCoro::Task<Value> callFunction(RemoteFunction function, ValueMap payload) = 0;
    // Whether there is a backend address to call; without one no call can succeed.
    virtual bool isConfigured() = 0;
};
