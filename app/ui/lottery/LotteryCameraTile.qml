import QtQuick
import Tivora.Theme
import "../widgets"

// A side button of the camera panel: an icon over its label on a translucent tile.
Rectangle {
    id: tile

    property string icon
    property string label
    // The widest the tile may grow for a long label.
    property real maximumWidth: 64
    signal tapped()

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: Math.max(64, Math.min(maximumWidth, labelText.implicitWidth + 8))
    height: 56
    radius: 12
    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.7)

    Column {
        anchors.centerIn: parent
        spacing: 2

        CommonIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: tile.icon
            tint: Theme.text
        }
        Text {
            id: labelText
            objectName: "tileLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, tile.width - 8)
            text: tile.label
            textFormat: Text.PlainText
            // A label longer than the widest tile gets a smaller size, never a cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }

    TapHandler {
        onTapped: tile.tapped()
    }
    KeyTap { onTapped: tile.tapped() }
}
