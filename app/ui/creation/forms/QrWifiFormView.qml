import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "wifi_ssid"
        width: parent.width
        control: root.form ? root.form.controlNamed("ssid") : null
        label: S.current.qrCreationNetworkNameLabel
        required: true
        messages: root.formView ? root.formView.messages(["required", "maxLength"]) : ({})
    }
    ListSelectorFormField {
        objectName: "wifi_networkEncryption"
        width: parent.width
        control: root.form ? root.form.controlNamed("networkEncryption") : null
        label: S.current.qrCreationEncryptionLabel
        required: true
        values: ["none", "WEP", "WPA", "WPA2", "WPA2-EAN"]
        labels: [S.current.qrCreationEncryptionOption1, S.current.qrCreationEncryptionOption3, S.current.qrCreationEncryptionOption2, S.current.qrCreationEncryptionOption10, S.current.qrCreationEncryptionOption9]
        messages: root.formView ? root.formView.messages(["required"]) : ({})
    }
    TextReactiveFormField {
        objectName: "wifi_password"
        width: parent.width
        control: root.form ? root.form.controlNamed("password") : null
        label: S.current.qrCreationPasswordLabel
        inputMethodHints: Qt.ImhNoAutoUppercase
        watchedControl: root.form ? root.form.controlNamed("networkEncryption") : null
        hideRule: value => value === "none"
        messages: root.formView ? root.formView.messages(["maxLength", "invalid_wpa2_password"]) : ({})
    }
    SwitchReactiveFormField {
        objectName: "wifi_hidden"
        width: parent.width
        control: root.form ? root.form.controlNamed("hidden") : null
        label: S.current.qrCreationHiddenLabel
        watchedControl: root.form ? root.form.controlNamed("networkEncryption") : null
        hideRule: value => value !== "WPA2-EAN"
    }
    ListSelectorFormField {
        objectName: "wifi_eapMethod"
        width: parent.width
        control: root.form ? root.form.controlNamed("eapMethod") : null
        label: S.current.qrCreationEapMethodLabel
        values: ["NONE", "AKA", "AKA_PRIME", "PEAP", "PWD", "SIM", "TLS", "TTLS", "UNAUTH_TLS", "WAPI_CERT"]
        labels: [S.current.qrCreationEapMethodOption1, S.current.qrCreationEapMethodOption2, S.current.qrCreationEapMethodOption3, S.current.qrCreationEapMethodOption4, S.current.qrCreationEapMethodOption5, S.current.qrCreationEapMethodOption6, S.current.qrCreationEapMethodOption7, S.current.qrCreationEapMethodOption8, S.current.qrCreationEapMethodOption9, S.current.qrCreationEapMethodOption10]
        watchedControl: root.form ? root.form.controlNamed("networkEncryption") : null
        hideRule: value => value !== "WPA2-EAN"
    }
    ListSelectorFormField {
        objectName: "wifi_phase2Method"
        width: parent.width
        control: root.form ? root.form.controlNamed("phase2Method") : null
        label: S.current.qrCreationPhase2Label
        values: ["NONE", "AKA", "AKA_PRIME", "PAP", "SIM", "MSCHAP", "MSCHAPV2", "GTC"]
        labels: [S.current.qrCreationPhase2Option8, S.current.qrCreationPhase2Option5, S.current.qrCreationPhase2Option6, S.current.qrCreationPhase2Option1, S.current.qrCreationPhase2Option7, S.current.qrCreationPhase2Option2, S.current.qrCreationPhase2Option3, S.current.qrCreationPhase2Option4]
        watchedControl: root.form ? root.form.controlNamed("networkEncryption") : null
        hideRule: value => value !== "WPA2-EAN"
    }
    TextReactiveFormField {
        objectName: "wifi_identity"
        width: parent.width
        control: root.form ? root.form.controlNamed("identity") : null
        label: S.current.qrCreationIdentityLabel
        watchedControl: root.form ? root.form.controlNamed("networkEncryption") : null
        hideRule: value => value !== "WPA2-EAN"
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "wifi_anonymousIdentity"
        width: parent.width
        control: root.form ? root.form.controlNamed("anonymousIdentity") : null
        label: S.current.qrCreationAnonymousLabel
        watchedControl: root.form ? root.form.controlNamed("networkEncryption") : null
        hideRule: value => value !== "WPA2-EAN"
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
}
