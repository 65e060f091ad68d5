/*
 * Bridges the messaging SDK, CoreAmplitudeAnalytics and SystemPermissions. instance builds one
 * adapter over a DesktopMessagingSdk given the "push_socket_name" setting and the process
 * arguments. init starts the SDK only with a non-empty trimmed "braze_api_key" and then sets
 * started_. Every other method checks started_ first and returns early until it is true.
 */
#include "core/braze/core_braze.h"

#include "core/analytics/core_amplitude_analytics.h"
#include "core/braze/desktop_messaging_sdk.h"
#include "core/config/service_configuration.h"
#include "core/lifetime/application_lifetime.h"
#include "platform/permissions/system_permissions.h"

#include <QCoreApplication>

CoreBraze& CoreBraze::instance() {
    static CoreBraze& adapter = ApplicationLifetime::keep(new CoreBraze(
        std::make_shared<DesktopMessagingSdk>(ServiceConfiguration::instance().value(QStringLiteral("push_socket_name")),
                                              QCoreApplication::arguments()),
        CoreAmplitudeAnalytics::instance(), SystemPermissions::instance()));
    return adapter;
}

CoreBraze::CoreBraze(std::shared_ptr<MessagingSdk> sdk, CoreAmplitudeAnalytics& amplitude,
                     SystemPermissions& permissions)
    : sdk_(std::move(sdk)), amplitude_(amplitude), permissions_(permissions) {}

CoreBraze::~CoreBraze() = default;

QCoro::Task<> CoreBraze::init() {
    calls_.record(QStringLiteral("init"));
    // After a successful start, later init calls are only recorded.
    if (started_)
        co_return;
    const ServiceConfiguration& configuration = ServiceConfiguration::instance();
    const QString key = configuration.value(QStringLiteral("braze_api_key")).trimmed();
    // started_ stays false here, so a later init reads the key again.
    if (key.isEmpty())
        co_return;
    sdk_->initialise(key, configuration.value(QStringLiteral("braze_endpoint")).trimmed());
    started_ = true;
}

void CoreBraze::identifyUser(const QString& id) {
    calls_.record(QStringLiteral("identifyUser ") + id);
    // The call is recorded before this check, so ignored calls still appear in calls_.
    if (id.isEmpty() || !started_)
        return;
    sdk_->changeUser(id);
}

QCoro::Task<> CoreBraze::requestPushPermissions() {
    if (!started_)
        co_return;
    const PermissionStatus status = co_await permissions_.status(SystemPermission::notification);
    // Denied is also what the system says before the user has decided.
    if (status != PermissionStatus::denied)
        co_return;
    const PermissionStatus answer = co_await permissions_.request(SystemPermission::notification);
    // Provisional counts as given, so it also opts the SDK in below.
    const bool given = answer == PermissionStatus::granted || answer == PermissionStatus::provisional;
    amplitude_.setUpNotificationUserProperty(given);
    QString event = QStringLiteral("decide_notification_permission");
    ValueMap properties{{QStringLiteral("notification_permission_given"),
                         given ? QStringLiteral("true") : QStringLiteral("false")}};
    co_await amplitude_.logEvent(std::move(event), std::move(properties));
    if (given) {
        sdk_->setPushSubscriptionOptedIn();
        sdk_->requestImmediateDataFlush();
    }
}

void CoreBraze::registerPushRedirectionUriListener(UriListener listener) {
    if (!started_)
        return;
    // Cancelling the old subscription first leaves a single active listener.
    if (subscription_)
        sdk_->cancelSubscription(*subscription_);
    subscription_ = sdk_->subscribeToPushEvents(
        [listener = std::move(listener)](const QString& type, const std::optional<QString>& url) {
            // Only opened pushes with a non-empty URL go on; a URL that QUrl cannot parse, even in
            // tolerant mode, is dropped.
            if (type != QLatin1String("push_opened") || !url || url->isEmpty())
                return;
            const QUrl uri(*url, QUrl::TolerantMode);
            if (!uri.isValid())
                return;
            listener(uri);
        });
}
