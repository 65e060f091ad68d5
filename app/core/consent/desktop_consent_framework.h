#pragma once

#include "core/consent/consent_framework.h"

// This machine falls under no consent regime of the ad network: consent is not required, ads may
// be requested, and there is no privacy-options form.
class DesktopConsentFramework : public ConsentFramework {
public:
    QCoro::Task<std::optional<ConsentFormError>> requestConsentInfoUpdate() override;
    ConsentStatus consentStatus() override { return ConsentStatus::notRequired; }
    QCoro::Task<std::optional<ConsentFormError>> loadAndShowConsentFormIfRequired() override;
    bool canRequestAds() override { return true; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() override {
        return PrivacyOptionsRequirementStatus::notRequired;
    }
    // Answers an error: there is no form to show.
    QCoro::Task<std::optional<ConsentFormError>> showPrivacyOptionsForm() override;
};
