/*
 * Calls backend functions over plain REST. callFunction builds a POST to the configured base plus
 * "/v2" and the function's path, adds correlation, bearer and country headers, and sends the
 * payload as JSON text. decodeAnswer turns a 2xx answer into a Value, and errorFromAnswer turns
 * any other answer into a RestFunctionsException. A request that gets no answer is rethrown as a
 * RestFunctionsException with the network failure code, so an unanswered request and an error
 * answer raise the same exception type.
 */
#include "infrastructure/backend/rest_functions_service.h"

#include "core/network/http_client.h"
#include "core/storage/json_values.h"
#include "domain/backend/rest_functions_exception.h"
#include "infrastructure/backend/bearer_token.h"
#include "infrastructure/backend/client_country.h"
#include "infrastructure/backend/functions_error_codes.h"
#include "infrastructure/backend/json_answer.h"
#include "infrastructure/backend/rest_base_url.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

// Only these two functions get the X-Client-Country header.
bool sendsClientCountry(RemoteFunction function) {
    return function == RemoteFunction::barcodeLookupV3 || function == RemoteFunction::saveQrCodeUrlV2;
}

// Builds the exception for a non-2xx answer, and every branch keeps the HTTP status. An empty or
// non-JSON body gets the status-derived code, and a JSON value that is not an object gets
// "unknown". For an object, its "code" and "error" fields win over the derived code and the
// generic message: status 404 with {"error":"gone"} gives code "not-found" and message "gone".
RestFunctionsException errorFromAnswer(const HttpResponse& response) {
    const QString fallback = QStringLiteral("Request failed with status %1").arg(response.status);
    const QString statusCode = FunctionsErrorCodes::forHttpStatus(response.status);
    const auto answered = [&response](QString code, QString message, Value details = {}) {
        return RestFunctionsException(std::move(code), std::move(message), std::move(details), std::nullopt,
                                      std::nullopt, response.status);
    };
    if (response.body.isEmpty())
        return answered(statusCode, fallback);
    const std::optional<QJsonValue> answer = parseJsonAnswer(response.body);
    if (!answer)
        return answered(statusCode, fallback);
    if (!answer->isObject())
        return answered(QStringLiteral("unknown"), fallback);
    const QJsonObject error = answer->toObject();
    // Only presence is checked, so a "code" or "error" field that holds something other than text
    // becomes an empty string rather than the fallback.
    return answered(error.contains(QLatin1String("code")) ? error.value(QLatin1String("code")).toString() : statusCode,
                    error.contains(QLatin1String("error")) ? error.value(QLatin1String("error")).toString() : fallback,
                    valueFromJson(error.value(QLatin1String("details"))));
}

}  // namespace

RestFunctionsService::RestFunctionsService(std::shared_ptr<AppConfigService> config, CoreFirebaseAuth& auth,
                                           std::chrono::milliseconds timeout)
    : config_(std::move(config)), auth_(auth), timeout_(timeout), client_(std::make_unique<HttpClient>()) {}

RestFunctionsService::~RestFunctionsService() = default;

// Reads the configuration each time, so a changed "rest_base_url" takes effect on the next check.
bool RestFunctionsService::isConfigured() {
    return resolveRestBaseUrl(*config_).has_value();
}

QCoro::Task<Value> RestFunctionsService::callFunction(RemoteFunction function, ValueMap payload) {
    const std::optional<QString> base = resolveRestBaseUrl(*config_);
    // The check runs on every call, and no request is sent without a base address.
    if (!base)
        throw RestFunctionsException(QStringLiteral("invalid-argument"), QStringLiteral("REST base URL is not configured"));

    HttpRequest request;
    request.method = "POST";
    // The address is the base, then "/v2", then restPath(function) exactly as returned; no
    // separator is added between them.
    request.url = QUrl(*base + QStringLiteral("/v2") + RemoteFunctions::restPath(function));
    request.timeout = timeout_;
    // A function answers itself; a redirect is a failure, never a second POST elsewhere.
    request.followRedirects = false;
    request.headers.emplaceBack("Content-Type", "application/json");
    // A fresh random id for each request, written without braces.
    request.headers.emplaceBack("X-Correlation-Id", QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1());
    // userReviewV2 is sent without an Authorization header; for every other function the header is
    // added only when bearerAuthorization yields a value.
    if (function != RemoteFunction::userReviewV2) {
        const std::optional<QByteArray> authorization = co_await bearerAuthorization(auth_, request.url);
        if (authorization)
            request.headers.emplaceBack("Authorization", *authorization);
    }
    if (sendsClientCountry(function)) {
        // The header is left out when no country can be derived from the device locale.
        if (const std::optional<QString> country = clientCountry(deviceLocaleName()))
            request.headers.emplaceBack("X-Client-Country", country->toLatin1());
    }
    // The payload is wrapped as a map Value and serialized as JSON text.
    request.body = valueToJsonText(Value(std::move(payload)));

    HttpResponse response;
    // Only HttpError is caught here. It is rethrown with the network failure code, the error's
    // kind and the stack trace captured at this point.
    try {
        response = co_await client_->send(request);
    } catch (const HttpError& error) {
        throw RestFunctionsException(FirebaseFunctionsException::networkFailureCode(),
                                     FunctionsErrorCodes::networkFailureMessage(error), {}, StackTrace::current(),
                                     error.kind());
    }
    co_return decodeAnswer(response);
}

// A status outside 200..299 throws, and an empty 2xx body gives an empty map. A 2xx body that is
// not JSON throws "unknown" with the status; otherwise the parsed JSON, of any kind, is converted
// to a Value.
Value RestFunctionsService::decodeAnswer(const HttpResponse& response) {
    if (response.status < 200 || response.status > 299)
        throw errorFromAnswer(response);
    if (response.body.isEmpty())
        return ValueMap{};
    const std::optional<QJsonValue> answer = parseJsonAnswer(response.body);
    if (!answer)
        throw RestFunctionsException(QStringLiteral("unknown"), QStringLiteral("Invalid JSON in response"), {},
                                     std::nullopt, std::nullopt, response.status);
    return valueFromJson(*answer);
}
