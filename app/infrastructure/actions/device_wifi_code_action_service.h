#pragma once

#include "domain/actions/wifi_code_action_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "platform/wifi/wifi_joiner.h"

#include <memory>

// Joins a Wi-Fi record's network as a lasting connection. An open network (encryption "none",
// or no encryption and no password) is joined without a password; other networks but WEP need a
// password of at least 8 characters. A successful join reports nothing.
class DeviceWifiCodeActionService : public WifiCodeActionService {
public:
    DeviceWifiCodeActionService(std::shared_ptr<PlatformInformationService> platformInformation,
                                std::shared_ptr<WifiJoiner> joiner);

    QCoro::Task<> execute(std::shared_ptr<const BidimensionalCode> code,
                          CodeActionErrorCallback codeActionErrorCallback,
                          CodeActionPermissionDeniedCallback codeActionPermissionDeniedCallback,
                          CodeActionSuccessCallback codeActionSuccessCallback) override;

private:
    std::shared_ptr<PlatformInformationService> platformInformation_;
    std::shared_ptr<WifiJoiner> joiner_;
};
