/*
 * Turns a WifiCode into its view record and turns error codes from the Wi-Fi action into alerts.
 * fromWifiCode shows the stored encryption, EAP and phase 2 names as catalogue messages through
 * three lookups, and all three share one table-driven helper.
 */
#include "ui/codes/view_wifi_code.h"

#include "domain/actions/wifi_code_action_service.h"
#include "domain/codes/wifi_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

#include <utility>

namespace {

using Table = std::initializer_list<std::pair<const char*, QString (S::*)() const>>;

// Returns the message of the first entry whose name equals value exactly; a name missing from the
// table, such as "WPA3", comes back as "WPA3".
QString translate(const QString& value, Table table) {
    const auto s = ViewMessages::current();
    for (const auto& [name, message] : table)
        if (value == QLatin1String(name))
            return (*s.*message)();
    return value;
}

}  // namespace

std::shared_ptr<const ViewWifiCode> ViewWifiCode::fromWifiCode(const std::shared_ptr<const WifiCode>& code,
                                                               CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    // An empty encryption shows the same message as "none"; any other value goes through the
    // table, so an unknown one is shown as stored.
    const QString encryption = code->networkEncryption().isEmpty()
                                   ? s->qrCreationEncryptionOption1()
                                   : getNetworkEncryptionTranslation(code->networkEncryption());
    // The network name and encryption rows are always present and come first; the remaining rows
    // are appended in this order, and only when the code carries them.
    std::vector<ViewBidimensionalCodeField> fields{
        {s->qrCreationNetworkNameLabel(), {code->ssid()}, true, true, FieldItemType::text},
        {s->qrCreationEncryptionLabel(), {encryption}, false, true, FieldItemType::text}};
    if (code->password())
        fields.push_back({s->qrCreationPasswordLabel(), {*code->password()}, true, true, FieldItemType::text});
    // This tests whether the flag is present, not its value, so a stored false still adds a row
    // that reads the "no" message.
    if (code->hidden())
        fields.push_back({s->qrCreationHiddenLabel(),
                          {*code->hidden() ? s->qrCreationHiddenYes() : s->qrCreationHiddenNo()},
                          false,
                          true,
                          FieldItemType::text});
    if (code->identity())
        fields.push_back({s->qrCreationIdentityLabel(), {*code->identity()}, false, true, FieldItemType::text});
    if (code->anonymousIdentity())
        fields.push_back(
            {s->qrCreationAnonymousLabel(), {*code->anonymousIdentity()}, false, true, FieldItemType::text});
    // EAP and phase 2 names use separate tables, so the same raw name, such as "NONE", maps to a
    // different message in each.
    if (code->eapMethod())
        fields.push_back({s->qrCreationEapMethodLabel(), {getEapMethodTranslation(*code->eapMethod())}, false, true,
                          FieldItemType::text});
    if (code->phase2Method())
        fields.push_back({s->qrCreationPhase2Label(), {getPhase2MethodTranslation(*code->phase2Method())}, false,
                          true, FieldItemType::text});
    // The display title falls back to the SSID, and launching the action shows a loading spinner.
    return std::make_shared<const ViewWifiCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationWifi(), code->customTitle().value_or(code->ssid()),
                                 TivoraIcons::wifi),
        ViewBidimensionalContent{.callToAction = s->qrResultWifiCta(),
                                 .fields = std::move(fields),
                                 .actionRecord = code,
                                 .launchHasLoadingSpinner = true});
}

QString ViewWifiCode::getNetworkEncryptionTranslation(const QString& value) {
    return translate(value, {{"none", &S::qrCreationEncryptionOption1},
                             {"WEP", &S::qrCreationEncryptionOption3},
                             {"WPA", &S::qrCreationEncryptionOption2},
                             {"WPA2", &S::qrCreationEncryptionOption10},
                             {"WPA2-EAN", &S::qrCreationEncryptionOption9}});
}

QString ViewWifiCode::getEapMethodTranslation(const QString& value) {
    return translate(value, {{"NONE", &S::qrCreationEapMethodOption1},
                             {"AKA", &S::qrCreationEapMethodOption2},
                             {"AKA_PRIME", &S::qrCreationEapMethodOption3},
                             {"PEAP", &S::qrCreationEapMethodOption4},
                             {"PWD", &S::qrCreationEapMethodOption5},
                             {"SIM", &S::qrCreationEapMethodOption6},
                             {"TLS", &S::qrCreationEapMethodOption7},
                             {"TTLS", &S::qrCreationEapMethodOption8},
                             {"UNAUTH_TLS", &S::qrCreationEapMethodOption9},
                             {"WAPI_CERT", &S::qrCreationEapMethodOption10}});
}

QString ViewWifiCode::getPhase2MethodTranslation(const QString& value) {
    return translate(value, {{"NONE", &S::qrCreationPhase2Option8},
                             {"AKA", &S::qrCreationPhase2Option5},
                             {"AKA_PRIME", &S::qrCreationPhase2Option6},
                             {"PAP", &S::qrCreationPhase2Option1},
                             {"SIM", &S::qrCreationPhase2Option7},
                             {"MSCHAP", &S::qrCreationPhase2Option2},
                             {"MSCHAPV2", &S::qrCreationPhase2Option3},
                             {"GTC", &S::qrCreationPhase2Option4}});
}

CodeActionReaction ViewWifiCode::codeActionSuccessCallback() const {
    return CodeActionReaction::toast(ViewMessages::current()->connectedToTheNetwork());
}

CodeActionReaction ViewWifiCode::codeActionErrorCallback(std::optional<int> errorCode) const {
    const auto s = ViewMessages::current();
    QString text = s->somethingWrongHappened();
    // A missing error code equals none of these cases, so like any unlisted code it keeps the
    // generic message; every outcome is an alert with an OK button.
    if (errorCode == static_cast<int>(QrCodeWifiActionServiceErrors::passwordTooShort))
        text = s->passwordWifiErrorModal();
    else if (errorCode == static_cast<int>(QrCodeWifiActionServiceErrors::networkEncryptionWepNotSupported))
        text = s->qrWifiInsecureNetwork();
    else if (errorCode == static_cast<int>(QrCodeWifiActionServiceErrors::joiningUnavailable))
        text = s->featureNotAvailable();
    return CodeActionReaction::alertDialog(text, s->okButtonModal(), true);
}
