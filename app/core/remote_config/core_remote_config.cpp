#include "core/remote_config/core_remote_config.h"

#include "core/config/config.h"
#include "core/config/service_configuration.h"
#include "core/lifetime/application_lifetime.h"
#include "core/network/http_client.h"
#include "core/network/http_error.h"
#include "core/remote_config/remote_config_exception.h"
#include "core/storage/json_values.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/file_write_exception.h"
#include "platform/files/private_file_writer.h"
#include "platform/files/regular_file_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(lcRemoteConfig, "tivora.remoteconfig")

// Far more than any configuration holds; a larger file is not read.
constexpr qint64 maxKeptBytes = 1024 * 1024;

QString codeOf(HttpError::Kind kind) {
    switch (kind) {
    case HttpError::Kind::timeout:
        return QStringLiteral("timeout");
    case HttpError::Kind::network:
        return QStringLiteral("network-request-failed");
    case HttpError::Kind::refusedAddress:
    case HttpError::Kind::tooManyRedirects:
    case HttpError::Kind::refusedRedirect:
    case HttpError::Kind::bodyTooLarge:
        break;
    }
    return QStringLiteral("unknown");
}

// Failures that only say the device could not reach the service are expected and not reported.
bool isIgnorable(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const RemoteConfigException& exception) {
        static const QStringList offlineCodes{QStringLiteral("unavailable"), QStringLiteral("network-request-failed"),
                                              QStringLiteral("timeout")};
        const QString message = exception.message().toLower();
        return offlineCodes.contains(exception.code()) ||
               message.contains(QLatin1String("com.firebase.installations")) ||
               message.contains(QLatin1String("nsurlerrordomain"));
    } catch (...) {
        return false;
    }
}

QString textOf(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::boolean:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Kind::integer:
        return QString::number(value.toInt());
    case Value::Kind::decimal:
        return QString::number(value.toDouble());
    case Value::Kind::text:
        return value.toText();
    default:
        return {};
    }
}

}  // namespace

CoreRemoteConfig& CoreRemoteConfig::instance() {
    static CoreRemoteConfig& remoteConfig = ApplicationLifetime::keep(new CoreRemoteConfig(
        CoreCrashlytics::instance(), QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                         .filePath(QStringLiteral("remote-config.json"))));
    return remoteConfig;
}

CoreRemoteConfig::CoreRemoteConfig(CoreCrashlytics& crashlytics, QString activatedFile)
    : crashlytics_(crashlytics), activatedFile_(std::move(activatedFile)), client_(std::make_unique<HttpClient>()),
      values_(Config::defaults()) {}

CoreRemoteConfig::~CoreRemoteConfig() = default;

QCoro::Task<> CoreRemoteConfig::init() {
    std::exception_ptr failure;
    try {
        co_await fetchAndActivate();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    activateKept();
    if (!isIgnorable(failure))
        co_await crashlytics_.logError(failure, StackTrace::current());
}

QCoro::Task<> CoreRemoteConfig::fetchAndActivate() {
    const QString endpoint = ServiceConfiguration::instance().value(QStringLiteral("remote_config_url"));
    if (endpoint.isEmpty())
        co_return;
    HttpRequest request;
    request.url = QUrl(endpoint);
    request.headers = {{"Accept", "application/json"}};
    request.timeout = std::chrono::seconds(60);
    HttpResponse response;
    try {
        response = co_await client_->send(request);
    } catch (const HttpError& error) {
        throw RemoteConfigException(codeOf(error.kind()), error.message());
    }
    if (response.status == 503)
        throw RemoteConfigException(QStringLiteral("unavailable"), QStringLiteral("the service is unavailable"));
    if (response.status != 200)
        throw RemoteConfigException(QStringLiteral("unknown"), QStringLiteral("fetch answered %1").arg(response.status));
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    const QJsonValue entries = document.object().value(QStringLiteral("entries"));
    if (!entries.isObject())
        throw RemoteConfigException(QStringLiteral("invalid-response"), QStringLiteral("the answer has no entries"));
    const QJsonObject fetched = entries.toObject();
    for (auto it = fetched.begin(); it != fetched.end(); ++it)
        values_.insert(it.key(), valueFromJson(it.value()));
    keepActivated(fetched);
}

void CoreRemoteConfig::keepActivated(const QJsonObject& fetched) const {
    const QFileInfo file(activatedFile_);
    try {
        PrivateFileWriter::write(file.absolutePath(), file.fileName(), QJsonDocument(fetched).toJson(QJsonDocument::Compact));
    } catch (const FileWriteException& error) {
        // The values serve this run all the same; the next run offline falls back further.
        qCWarning(lcRemoteConfig).noquote() << "the activated values were not kept:" << error.message();
    }
}

void CoreRemoteConfig::activateKept() {
    std::optional<QByteArray> read;
    try {
        read = RegularFileReader::read(activatedFile_, maxKeptBytes + 1);
    } catch (const FileReadException& error) {
        qCWarning(lcRemoteConfig).noquote() << error.message() << "- the defaults serve";
        return;
    }
    if (!read)
        return;
    const QByteArray& text = *read;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (text.size() > maxKeptBytes || !document.isObject()) {
        qCWarning(lcRemoteConfig).noquote() << activatedFile_ << "does not hold the activated values; the defaults serve";
        return;
    }
    const QJsonObject kept = document.object();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        values_.insert(it.key(), valueFromJson(it.value()));
}

QString CoreRemoteConfig::text(const QString& key) const {
    return textOf(values_.value(key));
}

bool CoreRemoteConfig::getBool(const QString& key) const {
    const QString value = text(key).trimmed();
    return value == QLatin1String("1") || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

qint64 CoreRemoteConfig::getInt(const QString& key) const {
    bool ok = false;
    const qint64 value = text(key).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QString CoreRemoteConfig::getString(const QString& key) const {
    return text(key).trimmed();
}

QString CoreRemoteConfig::getCurrentTestABId() const {
    return text(QStringLiteral("ab_test_id"));
}

QString CoreRemoteConfig::getCurrentTestABVariant() const {
    return text(QStringLiteral("ab_test_variant"));
}
