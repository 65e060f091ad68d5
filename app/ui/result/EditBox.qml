import QtQuick
import Tivora.Theme
import "../widgets"

// The round colour button of a created two-dimensional record.
Rectangle {
    id: editBox
    objectName: "editBox"
    signal tapped()

    implicitWidth: 40
    implicitHeight: 40
    radius: 20
    color: Theme.primaryContainer

    CommonIcon {
        anchors.centerIn: parent
        name: "result/edit"
        tint: Theme.primary
        size: 24
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: editBox.tapped()
    }
    KeyTap { onTapped: editBox.tapped() }
}
