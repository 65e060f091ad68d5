/*
 * A Firebase Analytics client over HTTP. init marks the client usable and starts the outbox when
 * the endpoint, the measurement id and the API secret are all configured. When no installation
 * date is stored, init also logs first_open_app, sets custom_first_open_time and stores the date.
 * logEvent drops events that come before init; later events go through the outbox and are kept
 * locally. Each batch's request body is built as it is sent, from the client id, user id, user
 * properties and consent held at that moment.
 */
#include "core/analytics/core_firebase_analytics.h"

#include "core/analytics/analytics_outbox.h"
#include "core/analytics/json_parameters.h"
#include "core/analytics/stored_identifier.h"
#include "core/config/service_configuration.h"
#include "core/lifetime/application_lifetime.h"
#include "core/storage/core_local_storage.h"
#include "core/storage/json_values.h"
#include "core/time/clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

const QString installationDateKey = QStringLiteral("installation_date");

QString configured(const char* key) {
    return ServiceConfiguration::instance().value(QString::fromLatin1(key)).trimmed();
}

}  // namespace

CoreFirebaseAnalytics& CoreFirebaseAnalytics::instance() {
    // Made once, on the first call, with this machine's local storage and no error log.
    static CoreFirebaseAnalytics& analytics = ApplicationLifetime::keep(new CoreFirebaseAnalytics(CoreLocalStorage::instance(), nullptr));
    return analytics;
}

CoreFirebaseAnalytics::CoreFirebaseAnalytics(CoreLocalStorage& localStorage, std::shared_ptr<ErrorLogService> errorLog)
    : localStorage_(localStorage), errorLog_(std::move(errorLog)) {}

CoreFirebaseAnalytics::~CoreFirebaseAnalytics() = default;

QCoro::Task<> CoreFirebaseAnalytics::init() {
    // Set before first_open_app is logged, since logEvent drops events while this is false.
    initialized_ = true;
    startSending();
    // A stored date marks a run that already logged first_open_app.
    if (localStorage_.hasData(installationDateKey))
        co_return;
    const qint64 now = Clock::current().now().millisecondsSinceEpoch();
    QString firstOpen = QStringLiteral("first_open_app");
    co_await logEvent(std::move(firstOpen));
    // The time is stored as text, in milliseconds since the epoch.
    userProperties_.insert(QStringLiteral("custom_first_open_time"), QString::number(now));
    // Written last, so a run that stops before this point logs first_open_app again on the next
    // init.
    co_await localStorage_.write(installationDateKey, Value(now));
}

void CoreFirebaseAnalytics::startSending() {
    const QString endpoint = configured("firebase_analytics_url");
    const QString measurementId = configured("firebase_measurement_id");
    const QString apiSecret = configured("firebase_api_secret");
    // All three values must be set, and a second call keeps the outbox that already exists.
    if (endpoint.isEmpty() || measurementId.isEmpty() || apiSecret.isEmpty() || outbox_)
        return;
    clientId_ = StoredIdentifier::read(QStringLiteral("firebase-analytics-client-id"));
    QUrl url(endpoint);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("measurement_id"), measurementId);
    query.addQueryItem(QStringLiteral("api_secret"), apiSecret);
    // The measurement id and the secret go in the URL's query.
    url.setQuery(query);
    outbox_ = std::make_shared<AnalyticsOutbox>(
        QStringLiteral("Firebase Analytics"), batchSize,
        [this, url](const QList<QJsonObject>& batch) {
            HttpRequest request;
            request.method = "POST";
            request.url = url;
            request.headers = {{"Content-Type", "application/json"}};
            request.body = QJsonDocument(requestBody(batch)).toJson(QJsonDocument::Compact);
            return request;
        },
        errorLog_);
}

QJsonObject CoreFirebaseAnalytics::requestBody(const QList<QJsonObject>& batch) const {
    QJsonObject body{{QStringLiteral("client_id"), clientId_}};
    if (!userId_.isEmpty())
        body.insert(QStringLiteral("user_id"), userId_);
    QJsonObject properties;
    for (const auto& [key, value] : userProperties_)
        properties.insert(key, QJsonObject{{QStringLiteral("value"), valueToJson(value)}});
    if (!properties.isEmpty())
        body.insert(QStringLiteral("user_properties"), properties);
    // Consent is sent only once a choice is set; while unset it is left out.
    if (adPersonalization_) {
        const QString answer = *adPersonalization_ ? QStringLiteral("GRANTED") : QStringLiteral("DENIED");
        body.insert(QStringLiteral("consent"), QJsonObject{{QStringLiteral("ad_personalization"), answer}});
    }
    QJsonArray events;
    for (const QJsonObject& event : batch)
        events.append(event);
    body.insert(QStringLiteral("events"), events);
    return body;
}

QCoro::Task<> CoreFirebaseAnalytics::logEvent(QString name, std::optional<ValueMap> parameters) {
    // Events logged before init are dropped, not queued.
    if (!initialized_)
        co_return;
    if (outbox_) {
        QJsonObject event{{QStringLiteral("name"), name}};
        if (parameters)
            event.insert(QStringLiteral("params"), jsonParameters(*parameters));
        outbox_->add(std::move(event));
    }
    events_.append(AnalyticsEvent{std::move(name), std::move(parameters)});
}

QCoro::Task<> CoreFirebaseAnalytics::flush() {
    // Nothing happens when sending is not configured.
    if (outbox_)
        co_await outbox_->flush();
}
