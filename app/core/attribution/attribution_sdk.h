#pragma once

#include "core/attribution/appsflyer_consent.h"
#include "core/values/value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// The attribution SDK as the attribution adapter drives it.
class AttributionSdk {
public:
    using ConversionListener = std::function<void(const ValueMap& data)>;
    using SessionReadyListener = std::function<void()>;

    virtual ~AttributionSdk() = default;

    virtual QCoro::Task<> setDebugLogging(bool enabled) = 0;
    // Configures the SDK without starting its session.
    virtual QCoro::Task<> initialise(QString devKey, QString appId) = 0;
    virtual QCoro::Task<> setInviteTemplateId(QString templateId) = 0;
    virtual QCoro::Task<> setCustomerUserId(QString id) = 0;
    virtual QCoro::Task<> setAdditionalData(ValueMap data) = 0;
    virtual void onConversionData(ConversionListener listener) = 0;
    // Called when the SDK allows its session to start.
    virtual void onSessionReady(SessionReadyListener listener) = 0;
    virtual QCoro::Task<> start() = 0;
    virtual QCoro::Task<> setConsentData(AppsflyerConsent consent) = 0;
    virtual QCoro::Task<> logEvent(QString name, ValueMap values) = 0;
    // The invite link for the channel and campaign; none when the SDK has none.
    virtual QCoro::Task<std::optional<QString>> generateInviteLink(QString channel, QString campaign) = 0;
};
