import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "location_latitude"
        width: parent.width
        control: root.form ? root.form.controlNamed("latitude") : null
        label: S.current.qrCreationLatitudeLabel
        required: true
        hint: S.current.qrCreationLatitudePlaceholder
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        messages: root.formView ? root.formView.messages(["required", "decimal_number_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "location_longitude"
        width: parent.width
        control: root.form ? root.form.controlNamed("longitude") : null
        label: S.current.qrCreationLongitudeLabel
        required: true
        hint: S.current.qrCreationLongitudePlaceholder
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        messages: root.formView ? root.formView.messages(["required", "decimal_number_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "location_altitude"
        width: parent.width
        control: root.form ? root.form.controlNamed("altitude") : null
        label: S.current.qrCreationAltitudeLabel
        hint: S.current.qrCreationAltitudePlaceholder
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        messages: root.formView ? root.formView.messages(["decimal_number_validation", "maxLength"]) : ({})
    }
}
