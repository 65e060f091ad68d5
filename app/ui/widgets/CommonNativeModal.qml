import QtQuick
import Tivora.Theme

// A native-style alert: the title, the message and a row of plain actions, which Tab reaches.
// `actions` lists their labels; `triggered` tells which was tapped.
Rectangle {
    id: modal

    property string title
    property string message
    property var actions: []
    signal triggered(int index)

    implicitWidth: 270
    implicitHeight: texts.implicitHeight + 32 + 1 + 44
    radius: 14
    color: Theme.surfaceContainer

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: 100
        easing.type: Easing.OutCubic
    }

    Column {
        id: texts
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        spacing: 4

        Text {
            objectName: "nativeModalTitle"
            width: parent.width
            text: modal.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }

        Text {
            objectName: "nativeModalMessage"
            width: parent.width
            text: modal.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }

    Rectangle {
        id: divider
        anchors.bottom: actionRow.top
        width: parent.width
        height: 1
        color: Theme.outlineVariant
    }

    Row {
        id: actionRow
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44

        Repeater {
            model: modal.actions

            Item {
                required property string modelData
                required property int index

                objectName: "nativeModalAction" + index
                width: actionRow.width / modal.actions.length
                height: actionRow.height

                Rectangle {
                    visible: index > 0
                    width: 1
                    height: parent.height
                    color: Theme.outlineVariant
                }

                Text {
                    anchors.centerIn: parent
                    text: modelData
                    textFormat: Text.PlainText
                    color: Theme.onSurface
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                }

                TapHandler {
                    onTapped: modal.triggered(index)
                }
                KeyTap {
                    anchors.margins: 4
                    onTapped: modal.triggered(index)
                }
            }
        }
    }
}
