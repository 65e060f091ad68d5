/*
 * Forwards each call to either the REST transport or the callable transport.
 */
#include "infrastructure/backend/transport_functions_service.h"

#include "infrastructure/backend/rest_base_url.h"

QCoro::Task<Value> TransportFunctionsService::callFunction(RemoteFunction function, ValueMap payload) {
    // The choice is made again on every call, so a configuration change switches transports
    // between calls.
    FunctionService& transport = resolveRestBaseUrl(*config_) ? *rest_ : *callable_;
    co_return co_await transport.callFunction(function, std::move(payload));
}
