/*
 * Each recorded call goes through record, which appends a label such as "user 42" or "event scan"
 * to calls in the order of the calls. Some calls also keep their arguments in the matching fields.
 * The two listeners are only stored, for the test to invoke when it chooses.
 */
#pragma once

#include "core/attribution/attribution_sdk.h"

#include <QStringList>

#include <stdexcept>

namespace test {

// An attribution SDK that records each call and does what the test scripts: it signals session
// ready or conversion data only when told, and its start or consent calls can be set to fail.
class ScriptedAttributionSdk : public AttributionSdk {
public:
    QCoro::Task<> setDebugLogging(bool enabled) override { return record(QStringLiteral("debug %1").arg(enabled)); }
    // Only the dev key is recorded; the second argument is ignored.
    QCoro::Task<> initialise(QString devKey, QString) override { return record(QStringLiteral("initialise ") + devKey); }
    // The template id itself is not recorded.
    QCoro::Task<> setInviteTemplateId(QString) override { return record(QStringLiteral("template")); }
    QCoro::Task<> setCustomerUserId(QString id) override { return record(QStringLiteral("user ") + id); }
    QCoro::Task<> setAdditionalData(ValueMap data) override {
        // Only the latest data is kept; each call overwrites it.
        additionalData = data;
        return record(QStringLiteral("additionalData"));
    }
    // A later registration replaces the earlier listener, for both kinds.
    void onConversionData(ConversionListener listener) override { conversion = std::move(listener); }
    void onSessionReady(SessionReadyListener listener) override { sessionReady = std::move(listener); }
    QCoro::Task<> start() override {
        // The throw comes before record, so a refused start leaves no "start" entry; the error
        // surfaces when the task is awaited.
        if (failStart)
            throw std::runtime_error("start refused");
        co_await record(QStringLiteral("start"));
    }
    QCoro::Task<> setConsentData(AppsflyerConsent consent) override {
        // A refused consent is neither kept nor recorded.
        if (failConsent)
            throw std::runtime_error("consent refused");
        consents.append(consent);
        co_await record(QStringLiteral("consent"));
    }
    QCoro::Task<> logEvent(QString name, ValueMap values) override {
        // Name and values go into events, next to the "event" label in calls.
        events.append({name, values});
        return record(QStringLiteral("event ") + name);
    }
    // Both arguments are ignored; the answer is empty unless inviteLink is set.
    QCoro::Task<std::optional<QString>> generateInviteLink(QString, QString) override { co_return inviteLink; }

    QCoro::Task<> record(const QString& call) {
        calls.append(call);
        co_return;
    }

    QStringList calls;
    QList<std::pair<QString, ValueMap>> events;
    QList<AppsflyerConsent> consents;
    ValueMap additionalData;
    ConversionListener conversion;
    SessionReadyListener sessionReady;
    std::optional<QString> inviteLink;
    bool failStart = false;
    bool failConsent = false;
};

}  // namespace test
