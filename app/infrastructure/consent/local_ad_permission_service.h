#pragma once

#include "domain/consent/ad_permission_service.h"

// The consent framework of a machine without the ads network: nothing to ask, no form to show,
// no consent to revoke.
class LocalAdPermissionService : public AdPermissionService {
public:
    QCoro::Task<std::optional<QString>> updateConsentInformation() override { co_return std::nullopt; }
    QCoro::Task<bool> hasToAskConsent() override { co_return false; }
    QCoro::Task<bool> shouldShowRevokeConsentOption() override { co_return false; }
    QCoro::Task<std::optional<QString>> presentPrivacyOptionsForm() override { co_return std::nullopt; }
};
