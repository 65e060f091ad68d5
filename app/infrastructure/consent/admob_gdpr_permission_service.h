#pragma once

#include "domain/consent/ad_permission_service.h"

#include <memory>

class ConsentFramework;

// The ads consent through the ad network's consent framework, asked afresh on every call.
class AdmobGdprPermissionService : public AdPermissionService {
public:
    explicit AdmobGdprPermissionService(std::shared_ptr<ConsentFramework> framework) : framework_(std::move(framework)) {}

    QCoro::Task<std::optional<ConsentFormError>> updateConsentInformation() override;
    QCoro::Task<bool> hasToAskConsent() override;
    QCoro::Task<bool> shouldShowRevokeConsentOption() override;
    QCoro::Task<std::optional<ConsentFormError>> presentPrivacyOptionsForm() override;

private:
    std::shared_ptr<ConsentFramework> framework_;
};
