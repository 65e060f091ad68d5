import QtQuick
import Tivora.Theme
import "../widgets"

// The frame of the survey cards: a bordered rounded box with its content centred inside and a
// small round close button 16 from the top and the end.
Rectangle {
    id: frame

    default property alias content: column.data
    property string closeName: "surveyCardClose"
    signal closeTapped()

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.outline

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 0
    }

    Rectangle {
        objectName: frame.closeName
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 20
        height: 20
        radius: 10
        color: Theme.surfaceContainer

        CommonIcon {
            anchors.centerIn: parent
            name: "result/close"
            tint: Theme.onSurfaceVariant
            size: 16
        }

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: frame.closeTapped()
        }
        KeyTap { onTapped: frame.closeTapped() }
    }
}
