#pragma once

#include "domain/consent/consent_form_error.h"

#include <QCoro/QCoroTask>

#include <optional>

// What the ads consent framework of the ad network offers.
class ConsentFramework {
public:
    enum class ConsentStatus { unknown, required, notRequired, obtained };
    enum class PrivacyOptionsRequirementStatus { unknown, required, notRequired };

    virtual ~ConsentFramework() = default;

    // The error when the update failed.
    virtual QCoro::Task<std::optional<ConsentFormError>> requestConsentInfoUpdate() = 0;
    virtual ConsentStatus consentStatus() = 0;
    // Loads the consent form and shows it when the framework requires it; the form's error.
    virtual QCoro::Task<std::optional<ConsentFormError>> loadAndShowConsentFormIfRequired() = 0;
    virtual bool canRequestAds() = 0;
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() = 0;
    virtual QCoro::Task<std::optional<ConsentFormError>> showPrivacyOptionsForm() = 0;
};
