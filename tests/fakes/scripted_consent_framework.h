/*
 * Each asynchronous request appends its name to calls and returns the error scripted for it, if
 * any. The synchronous queries only return the scripted status or flag and are not recorded.
 */
#pragma once

#include "core/consent/consent_framework.h"

#include <QStringList>

namespace test {

// An ads consent framework whose answers the test sets; it records the forms it was asked to show.
class ScriptedConsentFramework : public ConsentFramework {
public:
    QCoro::Task<std::optional<ConsentFormError>> requestConsentInfoUpdate() override {
        calls.append(QStringLiteral("update"));
        // An unset updateError means the update succeeded.
        co_return updateError;
    }
    ConsentStatus consentStatus() override { return status; }
    QCoro::Task<std::optional<ConsentFormError>> loadAndShowConsentFormIfRequired() override {
        calls.append(QStringLiteral("consentForm"));
        co_return consentFormError;
    }
    bool canRequestAds() override { return adsAllowed; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() override { return privacyOptions; }
    QCoro::Task<std::optional<ConsentFormError>> showPrivacyOptionsForm() override {
        calls.append(QStringLiteral("privacyOptionsForm"));
        co_return privacyFormError;
    }

    std::optional<ConsentFormError> updateError;
    std::optional<ConsentFormError> consentFormError;
    std::optional<ConsentFormError> privacyFormError;
    // The defaults describe a user who needs no consent and can be shown ads, so a test sets only
    // what differs.
    ConsentStatus status = ConsentStatus::notRequired;
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::notRequired;
    bool adsAllowed = true;
    QStringList calls;
};

}  // namespace test
