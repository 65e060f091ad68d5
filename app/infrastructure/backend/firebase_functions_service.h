#pragma once

#include "core/auth/core_firebase_auth.h"
#include "domain/backend/function_service.h"

#include <chrono>
#include <memory>

class HttpClient;
struct HttpResponse;

// Invokes the backend functions as callable functions over their HTTP protocol: POST
// {"data": payload} to "<functions_base_url>/<region>/<name>", answer {"result": map} or
// {"error": {"status", "message", "details"}}. Without a configured address every call fails
// with FunctionsNotConfiguredException.
class FirebaseFunctionsService : public FunctionService {
public:
    FirebaseFunctionsService(CoreFirebaseAuth& auth, std::chrono::milliseconds timeout);
    ~FirebaseFunctionsService() override;

    QCoro::Task<Value> callFunction(RemoteFunction function, ValueMap payload) override;
    bool isConfigured() override;
    QCoro::Task<> signIn();

private:
    static Value decodeAnswer(const HttpResponse& response);

    CoreFirebaseAuth& auth_;
    std::chrono::milliseconds timeout_;
    std::unique_ptr<HttpClient> client_;
};
