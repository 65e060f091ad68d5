/*
 * Desktop answers for the consent flow: the update and the consent-form step finish at once with
 * no error, and the privacy-options form always answers an error.
 */
#include "core/consent/desktop_consent_framework.h"

QCoro::Task<std::optional<ConsentFormError>> DesktopConsentFramework::requestConsentInfoUpdate() {
    co_return std::nullopt;
}

QCoro::Task<std::optional<ConsentFormError>> DesktopConsentFramework::loadAndShowConsentFormIfRequired() {
    co_return std::nullopt;
}

QCoro::Task<std::optional<ConsentFormError>> DesktopConsentFramework::showPrivacyOptionsForm() {
    co_return ConsentFormError{0, QStringLiteral("No privacy options form on this device")};
}
