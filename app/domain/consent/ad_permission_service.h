#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The ads consent framework: whether ads may be requested, and the forms through which the user
// gives or revokes consent. A form error is answered as its message.
class AdPermissionService {
public:
    virtual ~AdPermissionService() = default;

    virtual QCoro::Task<std::optional<QString>> updateConsentInformation() = 0;
    virtual QCoro::Task<bool> hasToAskConsent() = 0;
    // Whether the privacy-options form is required, so that settings offer to revoke consent.
    virtual QCoro::Task<bool> shouldShowRevokeConsentOption() = 0;
    virtual QCoro::Task<std::optional<QString>> presentPrivacyOptionsForm() = 0;
};
