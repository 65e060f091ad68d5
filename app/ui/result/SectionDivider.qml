import QtQuick
import Tivora.Theme

// A horizontal line of thickness 1 in a slot of the given height.
Item {
    property real indent: 0

    implicitHeight: 17

    Rectangle {
        x: parent.indent
        width: parent.width - 2 * parent.indent
        height: 1
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.outline
    }
}
