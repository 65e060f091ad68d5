/*
 * Joins the network of a scanned Wi-Fi record. execute checks the password length for secured
 * networks, builds a WifiNetwork whose security is WEP, WPA or none from the encryption and the
 * password, and asks the joiner to join it. Join failures are logged under the Wi-Fi category. An
 * unavailable joiner and a refused join are reported through the error callback, and the success
 * callback is never called.
 */
#include "infrastructure/actions/device_wifi_code_action_service.h"

#include "domain/codes/wifi_code.h"
#include "platform/wifi/wifi_join_failed_exception.h"
#include "platform/wifi/wifi_unavailable_exception.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcWifiAction, "tivora.actions.wifi")

constexpr int minimumPasswordLength = 8;

}  // namespace

DeviceWifiCodeActionService::DeviceWifiCodeActionService(
    std::shared_ptr<PlatformInformationService> platformInformation, std::shared_ptr<WifiJoiner> joiner)
    : platformInformation_(std::move(platformInformation)), joiner_(std::move(joiner)) {}

QCoro::Task<> DeviceWifiCodeActionService::execute(std::shared_ptr<const BidimensionalCode> code,
                                                   CodeActionErrorCallback codeActionErrorCallback,
                                                   CodeActionPermissionDeniedCallback, CodeActionSuccessCallback) {
    const auto wifi = std::dynamic_pointer_cast<const WifiCode>(code);
    // A code of another kind, or a record without a network name, ends without any callback.
    if (!wifi || wifi->ssid().isEmpty())
        co_return;
    try {
        const QString encryption = wifi->networkEncryption().toLower();
        const std::optional<QString>& password = wifi->password();
        // The encryption is compared in lowercase, so "WEP" and "wep" both match.
        const bool isWep = encryption == QStringLiteral("wep");
        // Only a network named open may go without a password of 8 characters.
        if (!isWep && encryption != QStringLiteral("none") && password.value_or(QString()).size() < minimumPasswordLength) {
            codeActionErrorCallback(static_cast<int>(QrCodeWifiActionServiceErrors::passwordTooShort));
            co_return;
        }
        // A network named open but given a password is joined as WPA; an empty password is none.
        const bool hasPassword = password && !password->isEmpty();
        // Any encryption other than WEP becomes WPA when a password is given. With no password, or
        // an empty one, the network is joined as open, whatever encryption the record states.
        const WifiNetwork network = hasPassword
                                        ? WifiNetwork{wifi->ssid(), password, isWep ? WifiSecurity::wep : WifiSecurity::wpa}
                                        : WifiNetwork{wifi->ssid(), std::nullopt, WifiSecurity::none};
        bool joined = false;
        try {
            joined = co_await joiner_->join(network);
        } catch (const WifiJoinFailedException& failure) {
            // A failed join is only logged here: joined stays false, and the refusal is reported
            // below.
            qCWarning(lcWifiAction) << "the network was not joined:" << failure.message();
        } catch (const WifiUnavailableException& unavailable) {
            qCWarning(lcWifiAction) << "joining Wi-Fi networks is not available on this system: it needs "
                                       "NetworkManager (nmcli);"
                                    << unavailable.message();
            // There is no way to join a network here, so this case gets its own error code and
            // returns before the generic refusal.
            codeActionErrorCallback(static_cast<int>(QrCodeWifiActionServiceErrors::joiningUnavailable));
            co_return;
        }
        // A refused join is reported, so the user is never left without an answer.
        if (!joined)
            codeActionErrorCallback(isWep && platformInformation_->isDeviceInfoRead()
                                        ? std::optional(static_cast<int>(
                                              QrCodeWifiActionServiceErrors::networkEncryptionWepNotSupported))
                                        : std::nullopt);
    } catch (...) {
        // Any other error ends with an error report that carries no code.
        codeActionErrorCallback(std::nullopt);
    }
}
