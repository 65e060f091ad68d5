/*
 * Builds a WifiCode from a text the WIFI reader accepts, copying the network name, password,
 * hidden flag and sign-in fields. A text the reader rejects gives an empty pointer.
 */
#include "infrastructure/parsing/zxing_wifi_code_parser.h"

#include "domain/codes/wifi_code.h"
#include "domain/parsing/scanned_code_common.h"

QCoro::Task<std::shared_ptr<const CodeObject>> ZxingWifiCodeParser::parse(QString message, CodeSymbologies symbology) {
    const auto network = wifiParser_.parse(message);
    if (!network)
        co_return {};
    // Only the exact lower-case type "nopass" becomes a null QString. Any other type, including
    // "NOPASS", is kept as written.
    co_return std::make_shared<WifiCode>(
        scannedCodeCommon(symbology),
        WifiCode::Fields{
            .ssid = network->ssid,
            .networkEncryption = network->encryptionType == u"nopass" ? QString() : network->encryptionType,
            .password = network->password,
            .hidden = network->hidden,
            .identity = network->identity,
            .anonymousIdentity = network->anonymousIdentity,
            .eapMethod = network->eapMethod,
            .phase2Method = network->phase2Method},
        message);
}
