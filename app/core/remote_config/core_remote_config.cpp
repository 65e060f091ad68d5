/*
 * Fetches remote configuration over HTTP at start, keeps it in a private file and serves it,
 * through typed getters, over the local defaults. init starts the fetch and a timer as detached
 * tasks sharing one Fetch; whichever ends first completes its Completer, and init then activates
 * the fetched values or, failing that, those kept from the last good fetch. A fetch ending after
 * the wait still writes its values for the next run. valueAs reads each key as the asked type,
 * falling back to its default when the active value cannot be read so.
 */
#include "core/remote_config/core_remote_config.h"

#include "core/async/completer.h"
#include "core/async/start_detached.h"
#include "core/config/config.h"
#include "core/config/service_configuration.h"
#include "core/errors/error_description.h"
#include "core/lifetime/application_lifetime.h"
#include "core/network/http_client.h"
#include "core/network/http_error.h"
#include "core/remote_config/remote_config_exception.h"
#include "core/storage/json_values.h"
#include "core/time/clock.h"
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

// Transport failures become the service's error codes, so that kindOf counts timeouts and
// connection failures as an unreachable device; the other kinds give "unknown" and count as a
// refused answer.
QString codeOf(HttpError::Kind kind) {
    switch (kind) {
    case HttpError::Kind::timeout:
        return QStringLiteral("timeout");
    case HttpError::Kind::network:
    case HttpError::Kind::refused:
    case HttpError::Kind::brokenOff:
        return QStringLiteral("network-request-failed");
    case HttpError::Kind::refusedAddress:
    case HttpError::Kind::tls:
    case HttpError::Kind::undecodable:
    case HttpError::Kind::tooManyRedirects:
    case HttpError::Kind::refusedRedirect:
    case HttpError::Kind::bodyTooLarge:
        break;
    }
    return QStringLiteral("unknown");
}

// What a failed fetch is: a device that could not reach the service (said by nothing), an answer
// of the service the app cannot use (logged with its cause), or a fault of the app (reported).
enum class FetchFailure { unreachable, refusedAnswer, fault };

// Rethrows the stored failure to sort it by type: any exception but RemoteConfigException is a
// fault of the app. A RemoteConfigException is unreachable when its code is an offline one or its
// lowered message holds one of two marker texts.
FetchFailure kindOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const RemoteConfigException& exception) {
        static const QStringList offlineCodes{QStringLiteral("unavailable"), QStringLiteral("network-request-failed"),
                                              QStringLiteral("timeout")};
        const QString message = exception.message().toLower();
        const bool unreachable = offlineCodes.contains(exception.code()) ||
                                 message.contains(QLatin1String("com.firebase.installations")) ||
                                 message.contains(QLatin1String("nsurlerrordomain"));
        return unreachable ? FetchFailure::unreachable : FetchFailure::refusedAnswer;
    } catch (...) {
        return FetchFailure::fault;
    }
}

// One fetch of the values; throws RemoteConfigException.
QCoro::Task<QJsonObject> requestEntries(QString endpoint) {
    HttpRequest request;
    request.url = QUrl(endpoint);
    request.headers = {{"Accept", "application/json"}};
    // Longer than activationWait, so a slow answer can still arrive and be kept for the next run
    // after the start has stopped waiting.
    request.timeout = std::chrono::seconds(60);
    HttpClient client;
    HttpResponse response;
    try {
        response = co_await client.send(request);
    } catch (const HttpError& error) {
        throw RemoteConfigException(codeOf(error.kind()), error.message());
    }
    // 503 alone is told apart as "unavailable", which kindOf treats as offline; any other status
    // but 200, other 2xx ones included, counts as refused.
    if (response.status == 503)
        throw RemoteConfigException(QStringLiteral("unavailable"), QStringLiteral("the service is unavailable"));
    if (response.status != 200)
        throw RemoteConfigException(QStringLiteral("unknown"), QStringLiteral("fetch answered %1").arg(response.status));
    // An unparsable body gives a null document whose object() is empty, so it fails the entries
    // check below instead of throwing here.
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    const QJsonValue entries = document.object().value(QStringLiteral("entries"));
    if (!entries.isObject())
        throw RemoteConfigException(QStringLiteral("invalid-response"), QStringLiteral("the answer has no entries"));
    co_return entries.toObject();
}

}  // namespace

CoreRemoteConfig& CoreRemoteConfig::instance() {
    // The instance keeps its values in remote-config.json in the app data folder and reports
    // faults through CoreCrashlytics' instance.
    static CoreRemoteConfig& remoteConfig = ApplicationLifetime::keep(new CoreRemoteConfig(
        CoreCrashlytics::instance(), QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                         .filePath(QStringLiteral("remote-config.json"))));
    return remoteConfig;
}

// The fetch of one start. Whichever comes first settles `done`: the answer, or the end of the wait.
struct CoreRemoteConfig::Fetch {
    // Shared so that fetch, stopWaiting and init each hold it, whichever ends last.
    std::shared_ptr<Completer> done = std::make_shared<Completer>();
    std::optional<QJsonObject> entries;
    std::exception_ptr failure;
    // The start stopped waiting: what comes later is kept for the next run only.
    bool late = false;
};

// values_ starts as the defaults, so every key with a default has an active value before any
// fetch.
CoreRemoteConfig::CoreRemoteConfig(CoreCrashlytics& crashlytics, QString activatedFile)
    : crashlytics_(crashlytics), activatedFile_(std::move(activatedFile)), values_(Config::defaults()) {}

QCoro::Task<> CoreRemoteConfig::init() {
    const QString endpoint = ServiceConfiguration::instance().value(QStringLiteral("remote_config_url"));
    // Without an endpoint no fetch runs and not even the kept file is read: the defaults alone
    // serve.
    if (endpoint.isEmpty())
        co_return;
    auto state = std::make_shared<Fetch>();
    // The fetch keeps only what it needs, as it may end after this adapter has gone.
    startDetached(fetch(endpoint, activatedFile_, state));
    // The timer only starts when fetch has not already settled done before its first suspension.
    if (!state->done->isCompleted())
        startDetached(stopWaiting(state));
    // Resumes once fetch or stopWaiting completes done; the other then finds it completed and
    // leaves the result alone.
    co_await Completer::future(state->done);
    if (state->entries) {
        // Fetched values go over the defaults key by key; the kept file is not read, as fetch has
        // just written these same values to it.
        activate(*state->entries);
        co_return;
    }
    // On failure or lateness the last kept values go over the defaults; keys they lack keep their
    // default.
    activateKept();
    if (state->late) {
        qCInfo(lcRemoteConfig) << "the remote values did not arrive within" << activationWait.count()
                               << "s; the last kept values serve this run";
        co_return;
    }
    // Only an unreachable service stays silent; a refused answer is a warning, and any other
    // exception goes to the crash reporter with the current stack.
    switch (kindOf(state->failure)) {
    case FetchFailure::unreachable:
        break;
    case FetchFailure::refusedAnswer:
        qCWarning(lcRemoteConfig).noquote() << "the remote values were refused:" << describeError(state->failure)
                                            << "- the last kept values or the defaults serve this run";
        break;
    case FetchFailure::fault:
        co_await crashlytics_.logError(state->failure, StackTrace::current());
        break;
    }
}

// Static and given its own copies, so it touches nothing of the adapter; every exception is
// caught, so the detached task never fails and its failure reaches init only through state.
QCoro::Task<> CoreRemoteConfig::fetch(QString endpoint, QString activatedFile, std::shared_ptr<Fetch> state) {
    std::optional<QJsonObject> entries;
    std::exception_ptr failure;
    try {
        entries = co_await requestEntries(std::move(endpoint));
    } catch (...) {
        failure = std::current_exception();
    }
    // Written before the late check, so a timely and a late answer are both kept for the next run.
    if (entries)
        keepActivated(activatedFile, *entries);
    // late was set by stopWaiting, which has already completed done and resumed init, so nothing
    // here reaches this run.
    if (state->late) {
        // Values activated at the start serve the whole run.
        if (entries)
            qCInfo(lcRemoteConfig) << "the remote values arrived late; they serve from the next run";
        else
            qCWarning(lcRemoteConfig).noquote() << "the late fetch of the remote values failed:" << describeError(failure);
        co_return;
    }
    // Stored before done completes, since init reads them as soon as done is completed.
    state->entries = std::move(entries);
    state->failure = failure;
    state->done->complete();
}

QCoro::Task<> CoreRemoteConfig::stopWaiting(std::shared_ptr<Fetch> state) {
    co_await Clock::current().delay(activationWait);
    // If fetch completed done first, the wait ends quietly and late stays false.
    if (state->done->isCompleted())
        co_return;
    state->late = true;
    state->done->complete();
}

void CoreRemoteConfig::keepActivated(const QString& activatedFile, const QJsonObject& fetched) {
    const QFileInfo file(activatedFile);
    try {
        // The fetched entries are written as compact JSON, the form activateKept parses back.
        PrivateFileWriter::write(file.absolutePath(), file.fileName(), QJsonDocument(fetched).toJson(QJsonDocument::Compact));
    } catch (const FileWriteException& error) {
        // The values serve this run all the same; the next run offline falls back further.
        qCWarning(lcRemoteConfig).noquote() << "the activated values were not kept:" << error.message();
    }
}

// Inserts each entry over the current value of its key, converted by valueFromJson; keys absent
// from values keep what they had.
void CoreRemoteConfig::activate(const QJsonObject& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        values_.insert(it.key(), valueFromJson(it.value()));
}

void CoreRemoteConfig::activateKept() {
    std::optional<QByteArray> read;
    try {
        // Reads one byte past the limit so a larger file shows by its size: with maxKeptBytes
        // 1048576 the read stops at 1048577 bytes, which fails the size test below.
        read = RegularFileReader::read(activatedFile_, maxKeptBytes + 1);
    } catch (const FileReadException& error) {
        qCWarning(lcRemoteConfig).noquote() << error.message() << "- the defaults serve";
        return;
    }
    // An empty result leaves the defaults in place without a warning.
    if (!read)
        return;
    const QByteArray& text = *read;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // A file cut at the limit might still parse, hence the size test beside the object test.
    if (text.size() > maxKeptBytes || !document.isObject()) {
        qCWarning(lcRemoteConfig).noquote() << activatedFile_ << "does not hold the activated values; the defaults serve";
        return;
    }
    activate(document.object());
}

// Example: an active text "yes" read as truth fails readsAs; the first such read logs and marks
// the key, later ones stay silent, and the default serves if it reads as truth, else none.
std::optional<Value> CoreRemoteConfig::valueAs(const QString& key, RemoteValueType type) const {
    const Value* active = values_.find(key);
    if (active && RemoteValueTypes::readsAs(*active, type))
        return *active;
    // wronglyTyped_ is mutable so this const getter can log each key once; a key with no active
    // value logs nothing.
    if (active && !wronglyTyped_.contains(key)) {
        wronglyTyped_.insert(key);
        qCWarning(lcRemoteConfig).noquote() << QStringLiteral("the remote value of %1 (%2) cannot be read as %3; the default serves")
                                                   .arg(key, active->describe(), RemoteValueTypes::name(type));
    }
    // The default is checked for the type too, so a default of another type gives none.
    const Value* fallback = Config::defaults().find(key);
    if (fallback && RemoteValueTypes::readsAs(*fallback, type))
        return *fallback;
    return std::nullopt;
}

bool CoreRemoteConfig::getBool(const QString& key) const {
    // A missing value becomes a default-constructed Value; the converters give false, 0 or an
    // empty text for anything they cannot read.
    return RemoteValueTypes::toBool(valueAs(key, RemoteValueType::truth).value_or(Value()));
}

qint64 CoreRemoteConfig::getInt(const QString& key) const {
    return RemoteValueTypes::toInt(valueAs(key, RemoteValueType::wholeNumber).value_or(Value()));
}

QString CoreRemoteConfig::getString(const QString& key) const {
    // Only getString trims; the A/B test id and variant come back as stored.
    return text(key).trimmed();
}

QString CoreRemoteConfig::getCurrentTestABId() const {
    return text(QStringLiteral("ab_test_id"));
}

QString CoreRemoteConfig::getCurrentTestABVariant() const {
    return text(QStringLiteral("ab_test_variant"));
}

QString CoreRemoteConfig::text(const QString& key) const {
    return RemoteValueTypes::toText(valueAs(key, RemoteValueType::text).value_or(Value()));
}
