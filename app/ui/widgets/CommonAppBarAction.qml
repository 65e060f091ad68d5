import QtQuick
import Tivora.Theme

// A tappable icon of the app bar (32 box, padding 2) with an optional bold label beside it. Tab
// reaches it, and Enter or Space then taps it.
Item {
    id: action

    property string icon
    property string label
    signal tapped()

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight
    opacity: enabled ? 1 : 0.4

    Row {
        id: content
        spacing: 4

        Item {
            width: 32
            height: 32

            CommonIcon {
                anchors.centerIn: parent
                name: action.icon
                tint: Theme.text
                size: 28
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: action.label.length > 0
            text: action.label
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }

    TapHandler {
        enabled: action.enabled
        onTapped: action.tapped()
    }

    KeyTap {
        onTapped: action.tapped()
    }
}
