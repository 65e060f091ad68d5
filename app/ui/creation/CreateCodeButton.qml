import QtQuick
import Tivora.Theme
import "../widgets"

// One kind of the creation menu: its glyph in a circle and its name under it.
Item {
    id: button

    property string label
    property string icon
    signal tapped()

    width: 84
    height: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            radius: 20
            color: Theme.surfaceContainer

            CommonIcon {
                anchors.centerIn: parent
                name: button.icon
                tint: Theme.surfaceDim
                size: 28
            }
        }

        Text {
            objectName: "createCodeButtonLabel"
            width: parent.width
            text: button.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.surfaceDim
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tapped()
    }
}
