import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    InfoCodeCreationTooltip {
        width: parent.width
        text: S.current.qrCreationFillOneFieldMessage
    }
    TextReactiveFormField {
        objectName: "spotify_artist"
        width: parent.width
        control: root.form ? root.form.controlNamed("artist") : null
        label: S.current.qrCreationArtistLabel
        hint: S.current.qrCreationArtistPlaceholder
        maxLines: 0
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "spotify_track"
        width: parent.width
        control: root.form ? root.form.controlNamed("track") : null
        label: S.current.qrCreationTrackLabel
        hint: S.current.qrCreationTrackPlaceholder
        maxLines: 0
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    Item { width: 1; height: 8 }
}
