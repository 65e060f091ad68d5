import QtQuick
import Tivora.Theme

// A 24 circle with padding 4; the inner dot in the primary colour when selected.
Item {
    id: radio

    property bool selected: false

    width: 24
    height: 24

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: radio.selected ? Theme.primary : Theme.outline

        Rectangle {
            anchors.centerIn: parent
            visible: radio.selected
            width: 8
            height: 8
            radius: 4
            color: Theme.primary
        }
    }
}
