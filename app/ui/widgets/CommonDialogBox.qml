import QtQuick
import Tivora.Theme

// The standard dialog body: the icon in a rounded square, the centred title and text, optional
// extra content, and the buttons in one row, each of equal width.
Rectangle {
    id: box

    property string icon
    property string title
    property string text
    // Only the catalog's own texts may be read as markup.
    property bool textIsMarkup: false
    // The colours it draws with: the app's theme, or a screen's own (the camera's dark one).
    property var theme: Theme
    property alias extraContent: extraHolder.data
    default property alias buttons: buttonRow.data

    implicitWidth: 310
    implicitHeight: column.implicitHeight + 24 + 16
    radius: 8
    color: box.theme.surface
    border.color: box.theme.outlineVariant
    border.width: 1

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: 100
        easing.type: Easing.OutCubic
    }

    Column {
        id: column
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 0

        Rectangle {
            objectName: "dialogIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: box.icon.length > 0
            width: 40
            height: 40
            radius: 8
            color: box.theme.primaryContainer

            CommonIcon {
                anchors.centerIn: parent
                name: box.icon
                tint: box.theme.primary
            }
        }

        Item { width: 1; height: 16; visible: box.icon.length > 0 }

        Text {
            objectName: "dialogTitle"
            width: parent.width
            visible: box.title.length > 0
            text: box.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: box.theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Bold
        }

        Item { width: 1; height: 8; visible: box.title.length > 0 && box.text.length > 0 }

        Text {
            objectName: "dialogText"
            width: parent.width
            visible: box.text.length > 0
            text: box.text
            textFormat: box.textIsMarkup ? Text.RichText : Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: box.theme.onSurface
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }

        Item {
            id: extraHolder
            width: parent.width
            height: childrenRect.height
        }

        // A body without buttons (a card holding a field) ends after its content.
        Item { width: 1; height: 24; visible: buttonRow.shown.length > 0 }

        Row {
            id: buttonRow
            objectName: "dialogButtons"
            width: parent.width
            spacing: 16

            readonly property var shown: {
                const list = []
                for (let i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        list.push(children[i])
                }
                return list
            }
            readonly property real buttonWidth: shown.length > 0 ? (width - spacing * (shown.length - 1)) / shown.length : 0

            onButtonWidthChanged: shown.forEach(button => button.width = buttonWidth)
            onShownChanged: shown.forEach(button => button.width = buttonWidth)
        }
    }
}
