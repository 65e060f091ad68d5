import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "calendar_summary"
        width: parent.width
        control: root.form ? root.form.controlNamed("summary") : null
        label: S.current.qrCreationSummaryLabel
        required: true
        hint: S.current.qrCreationSummaryPlaceholder
        messages: root.formView ? root.formView.messages(["required", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "calendar_description"
        width: parent.width
        control: root.form ? root.form.controlNamed("description") : null
        label: S.current.qrCreationDescriptionLabel
        hint: S.current.qrCreationDescriptionPlaceholder
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "calendar_url"
        width: parent.width
        control: root.form ? root.form.controlNamed("url") : null
        label: S.current.qrCreationUrlLabel
        hint: S.current.qrCreationUrlPlaceholder
        inputMethodHints: Qt.ImhNoAutoUppercase
        messages: root.formView ? root.formView.messages(["malformed_url_validation", "maxLength"]) : ({})
    }
    Row {
        width: parent.width
        spacing: 16
        DatePickerReactiveFormField {
            objectName: "calendar_startDate"
            adornment: Component { CalendarGlyph {} }
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("startDate") : null
            label: S.current.qrCreationStartDateLabel
            required: true
            hint: S.current.qrCreationDatePlaceholder
            mode: DatePickerMode.DateAndTime
            messages: root.formView ? root.formView.messages(["required"]) : ({})
        }
        DatePickerReactiveFormField {
            objectName: "calendar_endDate"
            adornment: Component { CalendarGlyph {} }
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("endDate") : null
            label: S.current.qrCreationEndDateLabel
            required: true
            hint: S.current.qrCreationDatePlaceholder
            mode: DatePickerMode.DateAndTime
            messages: root.formView ? root.formView.messages(["required", "end_date_must_be_after_start_date"]) : ({})
        }
    }
}
