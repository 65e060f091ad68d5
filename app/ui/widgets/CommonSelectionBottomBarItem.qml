import QtQuick
import Tivora.Theme

// An icon (24) over its label (size 10), 4 apart; dimmed and inert when disabled. While enabled
// Tab reaches it, and Enter or Space then taps it.
Item {
    id: item

    property string icon
    property string label
    signal tapped()

    implicitWidth: column.implicitWidth + 16
    implicitHeight: column.implicitHeight
    opacity: enabled ? 1 : 0.4

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 4

        CommonIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: item.icon
            tint: Theme.text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.label
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
    }

    TapHandler {
        enabled: item.enabled
        onTapped: item.tapped()
    }

    KeyTap { onTapped: item.tapped() }
}
