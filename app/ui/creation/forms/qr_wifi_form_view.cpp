/*
 * Builds a Wi-Fi record from the SSID, the encryption and the optional password, hidden flag and
 * EAP fields, and logs an analytics event for each record built. A missing SSID or encryption
 * returns nullptr before anything is cleaned up or logged.
 */
#include "ui/creation/forms/qr_wifi_form_view.h"

#include "core/async/start_detached.h"
#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "domain/codes/wifi_code.h"

std::shared_ptr<const CodeObject> QrWifiFormView::buildFromModel() {
    const FormValue ssid = value(QStringLiteral("ssid"));
    const FormValue encryption = value(QStringLiteral("networkEncryption"));
    if (ssid.isAbsent() || encryption.isAbsent())
        return nullptr;
    // Runs only once both required values are present, and before any optional field is read, so
    // the reads below see the cleaned-up model.
    cleanUp();
    const FormValue hidden = value(QStringLiteral("hidden"));
    const WifiCode::Fields fields{.ssid = ssid.text(),
                                  .networkEncryption = encryption.text(),
                                  .password = nonEmpty(QStringLiteral("password")),
                                  .hidden = hidden.isAbsent() ? std::nullopt : std::optional<bool>(hidden.flag()),
                                  .identity = nonEmpty(QStringLiteral("identity")),
                                  .anonymousIdentity = nonEmpty(QStringLiteral("anonymousIdentity")),
                                  .eapMethod = nonEmpty(QStringLiteral("eapMethod")),
                                  .phase2Method = nonEmpty(QStringLiteral("phase2Method"))};
    // A missing EAP or phase-2 method is reported as "none"; with no EAP method chosen, for
    // example, the event carries wifi_eap_selected = "none".
    const ValueMap properties{
        {QStringLiteral("wifi_eap_selected"), fields.eapMethod.value_or(QStringLiteral("none"))},
        {QStringLiteral("wifi_encryption_selected"), fields.networkEncryption},
        {QStringLiteral("wifi_phase2_selected"), fields.phase2Method.value_or(QStringLiteral("none"))}};
    // The logging task is detached and not awaited, so returning the record does not wait on
    // analytics.
    startDetached(analytics_->logEvent(QStringLiteral("create_wifi_code"), properties));
    return std::make_shared<WifiCode>(newQrCommon(), fields);
}
