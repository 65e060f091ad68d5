/*
 * Drives the attribution SDK: init configures it, passes the analytics device and session ids, and
 * sets the conversion and session-ready listeners. Consents are adopted one after another along a
 * chain of Completers, each stored locally and then handed to the SDK. The session starts only
 * once the SDK allows it, a consent has been adopted and no adoption is still pending. Until init
 * finishes, logEvent calls are queued and only the latest consent is kept. Failures go to the
 * error log instead of reaching callers.
 */
#include "core/attribution/core_appsflyer_attribution.h"

#include "core/analytics/core_amplitude_analytics.h"
#include "core/async/completer.h"
#include "core/async/start_detached.h"
#include "core/attribution/attribution_sdk.h"
#include "core/attribution/desktop_attribution_sdk.h"
#include "core/config/service_configuration.h"
#include "core/consent/eea_region_bridge.h"
#include "core/di/from_container.h"
#include "core/errors/stack_trace.h"
#include "core/errors/app_exception.h"
#include "core/lifetime/application_lifetime.h"
#include "domain/analytics/error_log_service.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"

#include <QCoro/QCoroTimer>

namespace {

const QString consentKey = QStringLiteral("appsflyer_consent_data");
const QString adRevenueEvent = QStringLiteral("rs_ad_revenue");

// Configuration values are trimmed of surrounding whitespace before they are used.
QString configured(const char* key) {
    return ServiceConfiguration::instance().value(QString::fromLatin1(key)).trimmed();
}

// Inside gives true and outside false; unknown gives none, which startupConsent counts as inside.
QCoro::Task<std::optional<bool>> askTheRegionBridge() {
    const EeaRegion region = co_await EeaRegionBridge::instance().userIsFromEEA();
    if (region == EeaRegion::unknown)
        co_return std::nullopt;
    co_return region == EeaRegion::inside;
}

// The chain's first link is already settled, so the first adoption does not wait.
std::shared_ptr<Completer> completed() {
    auto completer = std::make_shared<Completer>();
    completer->complete();
    return completer;
}

}  // namespace

CoreAppsflyerAttribution& CoreAppsflyerAttribution::instance() {
    static CoreAppsflyerAttribution& attribution = ApplicationLifetime::keep(new CoreAppsflyerAttribution(std::make_shared<DesktopAttributionSdk>(), nullptr,
                                                CoreAmplitudeAnalytics::instance(), CoreLocalStorage::instance(),
                                                CoreRemoteConfig::instance(), askTheRegionBridge));
    return attribution;
}

CoreAppsflyerAttribution::CoreAppsflyerAttribution(std::shared_ptr<AttributionSdk> sdk,
                                                   std::shared_ptr<ErrorLogService> errorLog,
                                                   CoreAmplitudeAnalytics& amplitude, CoreLocalStorage& localStorage,
                                                   CoreRemoteConfig& remoteConfig, RegionCheck isInEea)
    : sdk_(std::move(sdk)),
      errorLog_(std::move(errorLog)),
      amplitude_(amplitude),
      localStorage_(localStorage),
      remoteConfig_(remoteConfig),
      isInEea_(std::move(isInEea)),
      consentChain_(completed()) {}

CoreAppsflyerAttribution::~CoreAppsflyerAttribution() = default;

// The SDK calls are awaited in this order, so it is configured and carries the customer id and
// additional data before any consent is handed to it.
QCoro::Task<> CoreAppsflyerAttribution::init(QString installationId) {
    calls_.record(QStringLiteral("init"));
    co_await sdk_->setDebugLogging(false);
    co_await sdk_->initialise(configured("appsflyer_dev_key"), configured("appsflyer_app_id"));
    co_await sdk_->setInviteTemplateId(configured("appsflyer_invite_template_id"));
    co_await sdk_->setCustomerUserId(installationId);
    ValueMap additionalData{{QStringLiteral("AmplitudeDeviceId"), Value(amplitude_.deviceId())},
                            {QStringLiteral("AmplitudeSessionId"), Value(amplitude_.sessionId())}};
    co_await sdk_->setAdditionalData(std::move(additionalData));
    // The conversion data goes to the analytics service under "payload"; a throw there is logged,
    // since nothing the SDK calls may throw out of the listener.
    sdk_->onConversionData([this](const ValueMap& data) {
        try {
            amplitude_.setUpAttributionViaAppsflyer({{QStringLiteral("payload"), data}});
        } catch (...) {
            logNonFatal(std::current_exception());
        }
    });
    sdk_->onSessionReady([this] {
        sessionReady_ = true;
        tryStartSession();
    });

    // The startup consent is queued before anything else, so consents sent later are adopted after
    // it.
    const std::optional<AppsflyerConsent> consent = co_await startupConsent();
    if (consent)
        queueAdoption(*consent);
    // Set before the queued actions run, so the logEvent calls they repeat go through instead of
    // queueing again.
    initialized_ = true;
    for (const auto& action : std::exchange(queuedActions_, {}))
        action();
    // A consent sent while startupConsent was awaiting the region check is queued behind the
    // startup one, so the later consent is the one left in place.
    if (pendingConsent_)
        queueAdoption(*std::exchange(pendingConsent_, std::nullopt));
    // Waiting on the newest link waits for every adoption queued so far; adopt catches its
    // failures, so this does not throw because of them.
    co_await Completer::future(consentChain_);
}

// Precedence: a consent sent before init, then the stored consent, then one derived from the
// stored acceptance, the remote "show_dma_dialog" flag and the region.
QCoro::Task<std::optional<AppsflyerConsent>> CoreAppsflyerAttribution::startupConsent() {
    if (pendingConsent_)
        co_return std::exchange(pendingConsent_, std::nullopt);
    const std::optional<Value> stored = localStorage_.read(consentKey);
    // A stored value that is not text, or whose text does not parse, falls through to a derived
    // consent; only a parse failure is logged.
    if (stored && stored->isText()) {
        try {
            co_return AppsflyerConsent::fromJson(stored->toText().toUtf8());
        } catch (...) {
            logNonFatal(std::current_exception());
        }
    }
    const std::optional<Value> acceptance = localStorage_.read(QStringLiteral("user_accepted_dma"));
    const bool accepted = acceptance && acceptance->isBool() && acceptance->toBool();
    // With the dialog shown and no acceptance, no consent is adopted, so the session cannot start
    // until sendThirdPartySharing gives one.
    if (remoteConfig_.getBool(QStringLiteral("show_dma_dialog")) && !accepted)
        co_return std::nullopt;

    // An unknown region, or a failed check, counts as inside: the stored acceptance decides.
    std::optional<bool> inEea;
    if (isInEea_) {
        try {
            inEea = co_await isInEea_();
        } catch (...) {
            logNonFatal(std::current_exception());
        }
    }
    const bool inside = inEea.value_or(true);
    const bool consentGiven = inside ? accepted : true;
    // Example: inside and not accepted gives GDPR true, data usage and personalisation false;
    // outside gives false, true, true; ad storage is always absent.
    co_return AppsflyerConsent{inside, consentGiven, consentGiven, std::nullopt};
}

// Before init only the latest consent is kept, replacing any earlier one; init adopts it.
void CoreAppsflyerAttribution::sendThirdPartySharing(const ThirdPartySharing& sharing) {
    const AppsflyerConsent consent{sharing.subjectToGdpr, sharing.dataUsageConsent, sharing.adsPersonalizationConsent,
                                   std::nullopt};
    if (!initialized_)
        pendingConsent_ = consent;
    else
        queueAdoption(consent);
}

// Each adoption waits on the previous one's Completer and puts its own in its place, so adoptions
// run in call order; pendingAdoptions_ counts those not yet finished.
void CoreAppsflyerAttribution::queueAdoption(AppsflyerConsent consent) {
    ++pendingAdoptions_;
    auto done = std::make_shared<Completer>();
    startDetached(adoptAfter(std::exchange(consentChain_, done), done, consent));
}

QCoro::Task<> CoreAppsflyerAttribution::adoptAfter(std::shared_ptr<Completer> previous, std::shared_ptr<Completer> done,
                                                   AppsflyerConsent consent) {
    co_await Completer::future(previous);
    co_await adopt(consent);
    // A start is tried only when the last queued adoption finishes, so the session starts with the
    // newest consent in place.
    if (--pendingAdoptions_ == 0)
        tryStartSession();
    done->complete();
}

// The consent is stored before the SDK gets it; a failed write skips the SDK call, and either
// failure clears consentAdopted_, which blocks a session start until a later adoption succeeds.
QCoro::Task<> CoreAppsflyerAttribution::adopt(AppsflyerConsent consent) {
    std::exception_ptr failure;
    try {
        QString stored = QString::fromUtf8(consent.toJson());
        co_await localStorage_.write(consentKey, std::move(stored));
        co_await sdk_->setConsentData(consent);
        consentAdopted_ = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        consentAdopted_ = false;
        logNonFatal(failure);
    }
}

void CoreAppsflyerAttribution::tryStartSession() {
    // startInProgress_ stops a second start while one is awaited; a failed start clears it and
    // leaves sessionStarted_ false, so a later adoption or session-ready call tries again.
    if (!sessionReady_ || !consentAdopted_ || sessionStarted_ || startInProgress_ || pendingAdoptions_ != 0)
        return;
    startInProgress_ = true;
    startDetached(startSession());
}

QCoro::Task<> CoreAppsflyerAttribution::startSession() {
    std::exception_ptr failure;
    try {
        co_await sdk_->start();
        sessionStarted_ = true;
    } catch (...) {
        failure = std::current_exception();
    }
    startInProgress_ = false;
    if (failure)
        logNonFatal(failure);
}

// Always gives true. Before init the call is repeated once init has run; after it, only
// "rs_ad_revenue" reaches the SDK and every other event is dropped.
QCoro::Task<bool> CoreAppsflyerAttribution::logEvent(QString name, std::optional<ValueMap> values) {
    if (!initialized_) {
        // The name and parameters are captured as copies, since the repeated call runs after this
        // one has returned.
        queuedActions_.append([this, name, values] { startDetached(logEvent(name, values)); });
        co_return true;
    }
    if (name != adRevenueEvent)
        co_return true;
    co_await forward(std::move(name), values.value_or(ValueMap()));
    co_return true;
}

QCoro::Task<> CoreAppsflyerAttribution::forward(QString name, ValueMap values) {
    // The next turn of the event loop.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_await sdk_->logEvent(std::move(name), std::move(values));
}

QCoro::Task<QString> CoreAppsflyerAttribution::shareApp() {
    QString channel = QStringLiteral("in_app_share");
    QString campaign = QStringLiteral("in_app_share");
    // The channel and the campaign are both "in_app_share".
    const std::optional<QString> link = co_await sdk_->generateInviteLink(std::move(channel), std::move(campaign));
    if (!link || link->isEmpty())
        throw AppException(QStringLiteral("The attribution service returned no invite link"));
    co_return *link;
}

void CoreAppsflyerAttribution::logNonFatal(std::exception_ptr error) {
    // Through the error log: a consent the full disk cannot keep is logged, not reported.
    startDetached(fromContainerIfNone(errorLog_).logError(std::move(error), StackTrace::current()));
}
