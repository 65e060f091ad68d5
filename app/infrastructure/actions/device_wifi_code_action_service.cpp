#include "infrastructure/actions/device_wifi_code_action_service.h"

#include "domain/codes/wifi_code.h"

namespace {

constexpr int minimumPasswordLength = 8;

}  // namespace

DeviceWifiCodeActionService::DeviceWifiCodeActionService(
    std::shared_ptr<PlatformInformationService> platformInformation, std::shared_ptr<WifiJoiner> joiner)
    : platformInformation_(std::move(platformInformation)), joiner_(std::move(joiner)) {}

QCoro::Task<> DeviceWifiCodeActionService::execute(std::shared_ptr<const BidimensionalCode> code,
                                                   CodeActionErrorCallback codeActionErrorCallback,
                                                   CodeActionPermissionDeniedCallback, CodeActionSuccessCallback) {
    const auto wifi = std::dynamic_pointer_cast<const WifiCode>(code);
    if (!wifi || wifi->ssid().isEmpty())
        co_return;
    try {
        const QString encryption = wifi->networkEncryption().toLower();
        const std::optional<QString>& password = wifi->password();
        const bool isWep = encryption == QStringLiteral("wep");
        // An open network is joined without a password, whatever the record holds.
        const bool isOpen =
            encryption == QStringLiteral("none") || (encryption.isEmpty() && password.value_or(QString()).isEmpty());
        WifiNetwork network{wifi->ssid(), std::nullopt, WifiSecurity::none};
        if (!isOpen) {
            if (!isWep && password.value_or(QString()).size() < minimumPasswordLength) {
                codeActionErrorCallback(static_cast<int>(QrCodeWifiActionServiceErrors::passwordTooShort));
                co_return;
            }
            if (password)
                network = {wifi->ssid(), password, isWep ? WifiSecurity::wep : WifiSecurity::wpa};
        }
        const bool joined = co_await joiner_->join(network);
        if (!joined && isWep && platformInformation_->isDeviceInfoRead())
            codeActionErrorCallback(static_cast<int>(QrCodeWifiActionServiceErrors::networkEncryptionWepNotSupported));
    } catch (...) {
        codeActionErrorCallback(std::nullopt);
    }
}
