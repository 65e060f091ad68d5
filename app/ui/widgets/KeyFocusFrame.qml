import QtQuick
import Tivora.Theme

// The outline around a control, 3 outside its edges, while it holds the keyboard's focus; it
// stands in the control or beside it.
Rectangle {
    property Item control: parent

    anchors.fill: control
    anchors.margins: -3
    radius: 11
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: control.activeFocus
}
