import QtQuick
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// A mode button of the scanner: an icon and a bold label across its width; the selected one has a
// border over a gradient, the others a translucent surface.
Rectangle {
    id: button

    property string icon
    property string label
    property bool selected: false
    property bool compact: false
    property var colors
    signal clicked()

    implicitHeight: Math.max(24, labelText.implicitHeight) + (compact ? 16 : 24)
    radius: 12
    border.width: selected ? 2 : 0
    border.color: colors.onSurface
    color: selected ? "transparent" : Qt.rgba(colors.surface.r, colors.surface.g, colors.surface.b, 0.4)
    gradient: selected ? selectedFill : null

    Gradient {
        id: selectedFill
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.rgba(button.colors.primary.r, button.colors.primary.g, button.colors.primary.b, 0.55) }
        GradientStop { position: 1; color: Qt.rgba(button.colors.secondary.r, button.colors.secondary.g, button.colors.secondary.b, 0.55) }
    }

    Row {
        anchors.centerIn: parent
        spacing: 8
        CommonIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            tint: button.colors.text
        }
        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            color: button.colors.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.bold: true
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }

    KeyTap {
        radius: button.radius + 3
        onTapped: button.clicked()
    }
}
