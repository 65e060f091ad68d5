/*
 * Drives the consent framework: it refreshes consent information, shows the form when one is
 * required, and reports the ad-request and privacy-options state.
 */
#include "infrastructure/consent/admob_gdpr_permission_service.h"

#include "core/consent/consent_framework.h"

#include <QDebug>

QCoro::Task<std::optional<ConsentFormError>> AdmobGdprPermissionService::updateConsentInformation() {
    const std::optional<ConsentFormError> updateError = co_await framework_->requestConsentInfoUpdate();
    // An update failure is logged and returned, and the form is then not attempted.
    if (updateError) {
        qWarning().noquote() << updateError->message;
        co_return updateError;
    }
    // Only a required status leads to loading the form; any other status ends the call with no
    // error.
    if (framework_->consentStatus() != ConsentFramework::ConsentStatus::required)
        co_return std::nullopt;
    const std::optional<ConsentFormError> formError = co_await framework_->loadAndShowConsentFormIfRequired();
    co_return formError;
}

QCoro::Task<bool> AdmobGdprPermissionService::hasToAskConsent() {
    // Consent has to be asked while the framework does not allow ad requests.
    co_return !framework_->canRequestAds();
}

QCoro::Task<bool> AdmobGdprPermissionService::shouldShowRevokeConsentOption() {
    co_return framework_->privacyOptionsRequirementStatus() ==
        ConsentFramework::PrivacyOptionsRequirementStatus::required;
}

QCoro::Task<std::optional<ConsentFormError>> AdmobGdprPermissionService::presentPrivacyOptionsForm() {
    const std::optional<ConsentFormError> formError = co_await framework_->showPrivacyOptionsForm();
    co_return formError;
}
