/*
 * Reads the published store version from the configured lookup service. iosStoreVersion builds the
 * address from the "store_lookup_url" setting, and lookUp adds the package name as bundleId, sends
 * the request and reads the first entry of "results". Any exception from the lookup is logged and
 * becomes no version, so callers only ever get a version or none.
 */
#include "infrastructure/version/native_store_version_service.h"

#include "core/config/service_configuration.h"
#include "core/errors/app_exception.h"
#include "core/network/http_client.h"
#include "platform/device/package_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

class StoreAnswerException : public AppException {
public:
    using AppException::AppException;
};

}  // namespace

NativeStoreVersionService::NativeStoreVersionService(std::shared_ptr<ErrorLogService> errorLog)
    : errorLog_(std::move(errorLog)), client_(std::make_unique<HttpClient>()) {}

NativeStoreVersionService::~NativeStoreVersionService() = default;

QCoro::Task<std::optional<StoreVersionInfo>> NativeStoreVersionService::iosStoreVersion() {
    QString base = ServiceConfiguration::instance().value(QStringLiteral("store_lookup_url")).trimmed();
    if (base.isEmpty())
        co_return std::nullopt;
    // An address ending in a slash still gives a single slash before "lookup".
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The failure is kept and logged after the catch block because a coroutine may not co_await
    // inside a handler.
    std::exception_ptr failure;
    try {
        co_return co_await lookUp(QUrl(base + QStringLiteral("/lookup")));
    } catch (...) {
        failure = std::current_exception();
    }
    co_await errorLog_->logError(failure, StackTrace::current());
    co_return std::nullopt;
}

QCoro::Task<std::optional<StoreVersionInfo>> NativeStoreVersionService::lookUp(QUrl lookupUrl) {
    const PackageInfo package = co_await PackageInfo::fromPlatform();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("bundleId"), package.packageName);
    lookupUrl.setQuery(query);
    HttpRequest request;
    request.url = lookupUrl;
    const HttpResponse response = co_await client_->send(request);
    // A status other than 200 gives no version without throwing, so it is not logged.
    if (response.status != 200)
        co_return std::nullopt;

    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    const QJsonValue results = document.object().value(QLatin1String("results"));
    // A body that is not a JSON object, or has no "results" array, throws so that iosStoreVersion
    // logs it.
    if (!document.isObject() || !results.isArray())
        throw StoreAnswerException(QStringLiteral("The store answer has no list of results"));
    // An empty list gives no version and logs nothing.
    if (results.toArray().isEmpty())
        co_return std::nullopt;
    const QJsonObject first = results.toArray().first().toObject();
    // A first entry without string "version" and "trackViewUrl" throws and is logged.
    if (!first.value(QLatin1String("version")).isString() || !first.value(QLatin1String("trackViewUrl")).isString())
        throw StoreAnswerException(QStringLiteral("The store answer has no version and page address"));
    co_return StoreVersionInfo{first.value(QLatin1String("version")).toString()};
}
