/*
 * The Amplitude analytics client. init builds it once from the service configuration and then
 * tracks the events queued before that. logEvent queues an event or tracks it. track keeps the
 * event in a bounded local list and, when an outbox exists, sends it as JSON stamped by withIds.
 * The user-property setters throw until the client is built, merge into a local map, and send an
 * $identify event with only the properties just set.
 */
#include "core/analytics/core_amplitude_analytics.h"

#include "core/analytics/analytics_outbox.h"
#include "core/analytics/json_parameters.h"
#include "core/analytics/stored_identifier.h"
#include "core/config/service_configuration.h"
#include "core/di/from_container.h"
#include "core/errors/app_exception.h"
#include "core/lifetime/application_lifetime.h"
#include "core/network/http_client.h"
#include "core/time/clock.h"
#include "domain/analytics/error_log_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace {

// Whitespace around the value is trimmed, so a value of only spaces counts as empty.
QString configured(const char* key) {
    return ServiceConfiguration::instance().value(QString::fromLatin1(key)).trimmed();
}

// The text of a payload value; empty when absent or null.
QString text(const Value* value) {
    // Example: integer 42 gives "42" and true gives "true"; null, maps and lists give an empty
    // string.
    if (!value)
        return {};
    switch (value->kind()) {
    case Value::Kind::text:
        return value->toText();
    case Value::Kind::integer:
        return QString::number(value->toInt());
    case Value::Kind::decimal:
        return QString::number(value->toDouble());
    case Value::Kind::boolean:
        return value->toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

}  // namespace

CoreAmplitudeAnalytics& CoreAmplitudeAnalytics::instance() {
    // Made once, on the first call, with no error log, so the container's log is used when needed.
    static CoreAmplitudeAnalytics& analytics = ApplicationLifetime::keep(new CoreAmplitudeAnalytics(nullptr));
    return analytics;
}

CoreAmplitudeAnalytics::CoreAmplitudeAnalytics(std::shared_ptr<ErrorLogService> errorLog)
    : errorLog_(std::move(errorLog)) {}

CoreAmplitudeAnalytics::~CoreAmplitudeAnalytics() = default;

QCoro::Task<> CoreAmplitudeAnalytics::init() {
    // The failure is kept and logged after the try, because the language allows no co_await inside
    // a catch handler.
    std::exception_ptr failure;
    try {
        // A build that succeeded is not redone; a failed build is tried again on the next init.
        if (!built_ && !build())
            throw AppException(QStringLiteral("Amplitude is not built successfully."));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await fromContainerIfNone(errorLog_).logError(failure, StackTrace::current());
        co_return;
    }
    // The queued events are tracked only after a successful build.
    for (AnalyticsEvent& event : queued_.takeAll())
        track(std::move(event));
}

bool CoreAmplitudeAnalytics::build() {
    const QString endpoint = configured("amplitude_url");
    const QString apiKey = configured("amplitude_api_key");
    // With neither key set, the client is built without an outbox and keeps events locally only.
    // Setting either key demands the API key, a valid URL and one that HttpClient::isAllowed
    // accepts; otherwise nothing is built.
    if (!endpoint.isEmpty() || !apiKey.isEmpty()) {
        const QUrl url(endpoint);
        if (apiKey.isEmpty() || !url.isValid() || !HttpClient::isAllowed(url))
            return false;
        outbox_ = std::make_shared<AnalyticsOutbox>(
            QStringLiteral("Amplitude"), batchSize,
            [url, apiKey](const QList<QJsonObject>& batch) {
                QJsonArray events;
                for (const QJsonObject& event : batch)
                    events.append(event);
                HttpRequest request;
                request.method = "POST";
                request.url = url;
                request.headers = {{"Content-Type", "application/json"}, {"Accept", "*/*"}};
                request.body = QJsonDocument(QJsonObject{{QStringLiteral("api_key"), apiKey},
                                                         {QStringLiteral("events"), events}})
                                   .toJson(QJsonDocument::Compact);
                return request;
            },
            errorLog_);
    }
    deviceId_ = StoredIdentifier::read(QStringLiteral("amplitude-device-id"));
    // The session id is the build time in milliseconds and stays fixed for the life of this
    // client.
    sessionId_ = Clock::current().now().millisecondsSinceEpoch();
    built_ = true;
    return true;
}

QCoro::Task<> CoreAmplitudeAnalytics::logEvent(QString name, std::optional<ValueMap> eventProperties) {
    AnalyticsEvent event{std::move(name), std::move(eventProperties)};
    // Before the build, the event waits in the queue, which holds at most maxQueuedEvents.
    if (built_)
        track(std::move(event));
    else
        queued_.append(std::move(event));
    co_return;
}

void CoreAmplitudeAnalytics::track(AnalyticsEvent event) {
    if (outbox_) {
        QJsonObject json{{QStringLiteral("event_type"), event.name}};
        if (event.parameters)
            json.insert(QStringLiteral("event_properties"), jsonParameters(*event.parameters));
        // The event is stamped as it enters the outbox, so its time is when it was tracked, not
        // when its batch is sent.
        outbox_->add(withIds(std::move(json)));
    }
    // The event is kept locally whether or not it is sent.
    events_.append(std::move(event));
}

QJsonObject CoreAmplitudeAnalytics::withIds(QJsonObject event) const {
    event.insert(QStringLiteral("device_id"), deviceId_);
    event.insert(QStringLiteral("session_id"), sessionId_);
    // user_id is added only once setUserId has set a non-empty id.
    if (!userId_.isEmpty())
        event.insert(QStringLiteral("user_id"), userId_);
    // The same id on every try, so that a batch sent twice counts once.
    event.insert(QStringLiteral("insert_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    event.insert(QStringLiteral("time"), Clock::current().now().millisecondsSinceEpoch());
    return event;
}

QCoro::Task<> CoreAmplitudeAnalytics::flush() {
    if (!built_)
        co_return;
    // Counted even without an outbox, but not before the client is built.
    ++flushCount_;
    if (outbox_)
        co_await outbox_->flush();
}

std::optional<QString> CoreAmplitudeAnalytics::deviceId() const {
    return built_ ? std::optional<QString>(deviceId_) : std::nullopt;
}

std::optional<qint64> CoreAmplitudeAnalytics::sessionId() const {
    return built_ ? std::optional<qint64>(sessionId_) : std::nullopt;
}

void CoreAmplitudeAnalytics::guardClause() const {
    if (!built_)
        throw AppException(QStringLiteral("Amplitude not initialized"));
}

void CoreAmplitudeAnalytics::setUserProperties(const ValueMap& properties) {
    guardClause();
    // Merges the properties: keys given here overwrite existing ones and the others are kept.
    for (const auto& [key, value] : properties)
        userProperties_.insert(key, value);
    if (outbox_) {
        // The $identify event carries under $set only this call's properties, not the whole stored
        // map.
        QJsonObject identify{{QStringLiteral("event_type"), QStringLiteral("$identify")},
                             {QStringLiteral("user_properties"),
                              QJsonObject{{QStringLiteral("$set"), jsonParameters(properties)}}}};
        outbox_->add(withIds(std::move(identify)));
    }
}

QCoro::Task<> CoreAmplitudeAnalytics::setUpAdTriggeredProperty() {
    setUserProperties({{QStringLiteral("ads_triggered"), QStringLiteral("True")}});
    co_return;
}

void CoreAmplitudeAnalytics::setUpDefaultAdTriggeredProperty() {
    setUserProperties({{QStringLiteral("ads_triggered"), QStringLiteral("False")}});
}

void CoreAmplitudeAnalytics::setUpTestABVariant(const QString& testId, const QString& variant) {
    guardClause();
    // The guard runs before the empty check, so an unbuilt client throws even for empty input.
    if (testId.isEmpty() || variant.isEmpty())
        return;
    setUserProperties({{testId, variant}});
}

void CoreAmplitudeAnalytics::setUpFirebaseInstallationTokenProperty(const QString& token) {
    setUserProperties({{QStringLiteral("firebase_iat"), token}});
}

void CoreAmplitudeAnalytics::setUpNotificationUserProperty(bool granted) {
    setUserProperties(
        {{QStringLiteral("notification_permission"), granted ? QStringLiteral("true") : QStringLiteral("false")}});
}

void CoreAmplitudeAnalytics::setUpAttributionViaAppsflyer(const ValueMap& data) {
    guardClause();
    const Value* payload = data.find(QStringLiteral("payload"));
    // Nothing is set when "payload" is missing or not a map, or when "af_status" is missing or
    // null.
    if (!payload || !payload->isMap())
        return;
    const ValueMap& fields = payload->toMap();
    const Value* status = fields.find(QStringLiteral("af_status"));
    if (!status || status->isNull())
        return;
    // Example: an af_status of "Organic" sets media_source to "Organic" whatever the payload
    // holds; "Non-organic" takes the payload's media_source. A missing field becomes an empty
    // string, so all four properties are set.
    const bool organic = text(status) == QLatin1String("Organic");
    setUserProperties({
        {QStringLiteral("media_source"),
         organic ? QStringLiteral("Organic") : text(fields.find(QStringLiteral("media_source")))},
        {QStringLiteral("campaign"), text(fields.find(QStringLiteral("campaign")))},
        {QStringLiteral("adgroup"), text(fields.find(QStringLiteral("adgroup")))},
        {QStringLiteral("adgroup_id"), text(fields.find(QStringLiteral("adgroup_id")))},
    });
}
