import QtQuick
import Tivora.Theme
import "../widgets"

// One action of a row's swipe pane: an icon over its label on a coloured background. While the
// pane is open Tab reaches it, and Enter or Space then taps it.
Rectangle {
    id: action

    property string label
    property string icon
    signal tapped()

    Column {
        anchors.centerIn: parent
        spacing: 4
        CommonIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: action.icon
            tint: "#FFFFFF"
            size: 24
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: action.label
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }
    TapHandler { onTapped: action.tapped() }
    // The row clips at the pane's edges: the outline stands within them.
    KeyTap {
        outset: -2
        radius: 6
        frameColor: "#FFFFFF"
        onTapped: action.tapped()
    }
}
