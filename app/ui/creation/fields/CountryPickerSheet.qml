import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.Widgets

// The bottom sheet of countries of the phone field: flag, name and calling code per row.
Popup {
    id: root

    signal picked(string code)

    parent: Overlay.overlay
    objectName: "countryPickerSheet"
    modal: true
    x: 0
    width: parent ? parent.width : 0
    height: parent ? Math.round(parent.height * 0.75) : 0
    y: parent ? parent.height - height : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: OverlayPopups.opened(root)
    onClosed: OverlayPopups.closed(root)

    background: Rectangle {
        color: Theme.bottomSheetBackground
        radius: 16
    }

    contentItem: ListView {
        objectName: "countryList"
        clip: true
        topMargin: 16
        model: CountryListModel {}
        delegate: ItemDelegate {
            objectName: "country_" + model.code
            width: ListView.view.width
            height: 56
            background: null
            onClicked: {
                root.picked(model.code)
                root.close()
            }
            contentItem: Row {
                leftPadding: 16
                spacing: 12
                CountryFlag {
                    anchors.verticalCenter: parent.verticalCenter
                    code: model.code
                    source: model.flag
                    size: 40
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.width - 40 - 12 - 80 - 32
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.onSurface
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 68
                    horizontalAlignment: Text.AlignRight
                    text: model.callingCode
                    textFormat: Text.PlainText
                    color: Theme.onSurfaceVariant
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }
            }
        }
    }
}
