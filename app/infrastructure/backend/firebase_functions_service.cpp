/*
 * Calls a backend function by POSTing its payload as JSON under "data" to base/region/name, with
 * an ID token when one can be had, and decodes the answer. The base address is read from the
 * service configuration on each call, so while it is empty every call fails with
 * FunctionsNotConfiguredException. Transport failures become FirebaseFunctionsException with the
 * network-failure code and the HTTP error's kind. An answered call that is not 200, or that lacks
 * a "result" object, becomes one carrying the status.
 */
#include "infrastructure/backend/firebase_functions_service.h"

#include "core/config/service_configuration.h"
#include "core/network/http_client.h"
#include "core/storage/json_values.h"
#include "domain/backend/firebase_functions_exception.h"
#include "domain/backend/functions_not_configured_exception.h"
#include "infrastructure/backend/bearer_token.h"
#include "infrastructure/backend/functions_error_codes.h"
#include "infrastructure/backend/json_answer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <atomic>

namespace {

Q_LOGGING_CATEGORY(lcFunctions, "tivora.backend.functions")

FirebaseFunctionsException networkFailure(const HttpError& error) {
    return {FirebaseFunctionsException::networkFailureCode(), FunctionsErrorCodes::networkFailureMessage(error), {},
            StackTrace::current(), error.kind()};
}

QString configuredBase() {
    return ServiceConfiguration::instance().value(QStringLiteral("functions_base_url")).trimmed();
}

// Said once: every later call would only repeat it.
void warnNotConfigured() {
    // exchange returns the old value, so only the first caller, even across threads, sees false
    // and warns.
    static std::atomic_bool warned = false;
    if (!warned.exchange(true))
        qCWarning(lcFunctions) << "functions_base_url is not configured: backend functions are not called";
}

}  // namespace

FirebaseFunctionsService::FirebaseFunctionsService(CoreFirebaseAuth& auth, std::chrono::milliseconds timeout)
    : auth_(auth), timeout_(timeout), client_(std::make_unique<HttpClient>()) {}

FirebaseFunctionsService::~FirebaseFunctionsService() = default;

QCoro::Task<> FirebaseFunctionsService::signIn() {
    co_await auth_.loginAnonymously();
}

bool FirebaseFunctionsService::isConfigured() {
    return !configuredBase().isEmpty();
}

QCoro::Task<Value> FirebaseFunctionsService::callFunction(RemoteFunction function, ValueMap payload) {
    QString base = configuredBase();
    if (base.isEmpty()) {
        warnNotConfigured();
        throw FunctionsNotConfiguredException(QStringLiteral("The cloud functions address is not configured"));
    }
    // A base ending in '/' loses that one character, so the joined path has a single slash between
    // its parts.
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);

    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(base + QLatin1Char('/') + RemoteFunctions::region(function) + QLatin1Char('/') +
                       RemoteFunctions::name(function));
    request.timeout = timeout_;
    // A function answers itself; a redirect is a failure, never a second POST elsewhere.
    request.followRedirects = false;
    request.headers.emplaceBack("Content-Type", "application/json");
    // The token is sought only after the URL is set, because whether it may be sent depends on
    // that address.
    const std::optional<QByteArray> authorization = co_await bearerAuthorization(auth_, request.url);
    if (authorization)
        request.headers.emplaceBack("Authorization", *authorization);
    QJsonObject body;
    body.insert(QStringLiteral("data"), valueToJson(Value(std::move(payload))));
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);

    HttpResponse response;
    try {
        response = co_await client_->send(request);
    } catch (const HttpError& error) {
        // Only HttpError is translated; any other exception from send passes through unchanged.
        throw networkFailure(error);
    }
    co_return decodeAnswer(response);
}

Value FirebaseFunctionsService::decodeAnswer(const HttpResponse& response) {
    const std::optional<QJsonValue> answer = parseJsonAnswer(response.body);
    // An unparsable body or a non-object body reads as an empty object, so the checks below fall
    // to their defaults.
    const QJsonObject object = answer ? answer->toObject() : QJsonObject();
    const auto answered = [&response](QString code, QString message, Value details = {}) {
        return FirebaseFunctionsException(std::move(code), std::move(message), std::move(details), std::nullopt,
                                          std::nullopt, response.status);
    };
    if (response.status != 200) {
        const QJsonObject error = object.value(QLatin1String("error")).toObject();
        // A structured error body names its status, which gives the code. Otherwise the code comes
        // from the HTTP status: a 404 with no error object gets forHttpStatus(404) and the message
        // "Request failed with status 404".
        if (error.contains(QLatin1String("status"))) {
            throw answered(FunctionsErrorCodes::forStatusName(error.value(QLatin1String("status")).toString()),
                           error.value(QLatin1String("message")).toString(),
                           valueFromJson(error.value(QLatin1String("details"))));
        }
        throw answered(FunctionsErrorCodes::forHttpStatus(response.status),
                       QStringLiteral("Request failed with status %1").arg(response.status));
    }
    // Even a 200 needs an object under "result"; a missing, array or scalar result is rejected
    // with the code unknown.
    const QJsonValue result = object.value(QLatin1String("result"));
    if (!result.isObject())
        throw answered(QStringLiteral("unknown"), QStringLiteral("Response is not a map"));
    return valueFromJson(result);
}
