/*
 * A local attribution SDK that records each request in calls_ and sends nothing. The session-ready
 * listener fires once both initialise and onSessionReady have happened, in either order. Invite
 * links are built from service configuration, not fetched.
 */
#include "core/attribution/desktop_attribution_sdk.h"

#include "core/config/service_configuration.h"
#include "core/attribution/invite_link_not_configured.h"

#include <QTimer>
#include <QUrlQuery>

QCoro::Task<> DesktopAttributionSdk::setDebugLogging(bool enabled) {
    calls_.record(QStringLiteral("setDebugLogging %1").arg(enabled));
    co_return;
}

QCoro::Task<> DesktopAttributionSdk::initialise(QString, QString) {
    calls_.record(QStringLiteral("initialise"));
    configured_ = true;
    // signalSessionReady is called from here and from onSessionReady, so the listener fires
    // whichever of the two comes last. Each later call to either one posts it again.
    signalSessionReady();
    co_return;
}

QCoro::Task<> DesktopAttributionSdk::setInviteTemplateId(QString) {
    calls_.record(QStringLiteral("setInviteTemplateId"));
    co_return;
}

QCoro::Task<> DesktopAttributionSdk::setCustomerUserId(QString) {
    calls_.record(QStringLiteral("setCustomerUserId"));
    co_return;
}

QCoro::Task<> DesktopAttributionSdk::setAdditionalData(ValueMap) {
    calls_.record(QStringLiteral("setAdditionalData"));
    co_return;
}

void DesktopAttributionSdk::onSessionReady(SessionReadyListener listener) {
    sessionReady_ = std::move(listener);
    signalSessionReady();
}

void DesktopAttributionSdk::signalSessionReady() {
    if (!configured_ || !sessionReady_)
        return;
    // The listener is copied into the posted call and runs on a later turn of the event loop,
    // never inside initialise or onSessionReady. Replacing sessionReady_ afterwards does not
    // change a call already posted.
    QTimer::singleShot(0, &context_, [listener = sessionReady_] { listener(); });
}

QCoro::Task<> DesktopAttributionSdk::start() {
    calls_.record(QStringLiteral("start"));
    co_return;
}

QCoro::Task<> DesktopAttributionSdk::setConsentData(AppsflyerConsent consent) {
    calls_.record(QStringLiteral("setConsentData ") + QString::fromUtf8(consent.toJson()));
    co_return;
}

QCoro::Task<> DesktopAttributionSdk::logEvent(QString name, ValueMap) {
    calls_.record(QStringLiteral("logEvent ") + name);
    co_return;
}

QCoro::Task<std::optional<QString>> DesktopAttributionSdk::generateInviteLink(QString channel, QString campaign) {
    calls_.record(QStringLiteral("generateInviteLink"));
    const ServiceConfiguration& configuration = ServiceConfiguration::instance();
    // The invite base, else the app's store page, else its website.
    QString base;
    // Only the first non-empty trimmed value is kept. If it is not a valid https address, the
    // later keys are not tried and the call throws.
    for (const char* key : {"appsflyer_invite_base_url", "store_page_url", "website_url"}) {
        if (base.isEmpty())
            base = configuration.value(QString::fromLatin1(key)).trimmed();
    }
    const QUrl url(base);
    if (base.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https"))
        throw InviteLinkNotConfigured(
            QStringLiteral("No invite link: no https invite link or website address is configured"));
    QUrl link = url;
    // The query starts from the base's own query, so items already in it are kept and the two new
    // items follow them.
    QUrlQuery query(link);
    query.addQueryItem(QStringLiteral("af_channel"), channel);
    query.addQueryItem(QStringLiteral("campaign"), campaign);
    link.setQuery(query);
    co_return link.toString();
}
