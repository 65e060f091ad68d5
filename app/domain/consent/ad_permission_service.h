#pragma once

#include "domain/consent/consent_form_error.h"

#include <QCoro/QCoroTask>

#include <optional>

// The ads consent: asked before any ad is loaded, and by the settings for the privacy options.
class AdPermissionService {
public:
    virtual ~AdPermissionService() = default;

    // Brings the consent information up to date, showing the consent form when it is required;
    // answers the error of the update or of the form.
    virtual QCoro::Task<std::optional<ConsentFormError>> updateConsentInformation() = 0;
    // True when ads may not be requested.
    virtual QCoro::Task<bool> hasToAskConsent() = 0;
    virtual QCoro::Task<bool> shouldShowRevokeConsentOption() = 0;
    virtual QCoro::Task<std::optional<ConsentFormError>> presentPrivacyOptionsForm() = 0;
};
