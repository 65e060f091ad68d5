import QtQuick
import QtQuick.Controls
import Tivora.Theme

// The outline round the middle item of the wheel that the keys turn, drawn as a focused input's.
Rectangle {
    objectName: "wheelMark"
    required property Tumbler tumbler

    anchors.centerIn: parent
    width: tumbler.width - 4
    height: tumbler.height / tumbler.visibleItemCount
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
}
