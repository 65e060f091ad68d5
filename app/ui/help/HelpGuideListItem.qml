import QtQuick
import Tivora.Theme
import "../widgets"

// One question; a tap, or Enter or Space on it, opens or closes its answer, then tells `tapped`.
Rectangle {
    id: item

    property string question
    property string answer
    property bool open: false
    signal tapped()

    implicitHeight: content.implicitHeight + 32
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: Theme.outlineVariant

    Column {
        id: content
        x: 16
        y: 16
        width: parent.width - 32

        Item {
            width: parent.width
            height: Math.max(questionText.implicitHeight, 24)

            Text {
                id: questionText
                anchors.left: parent.left
                anchors.right: chevron.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: item.question
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTheme.bodyLarge.pixelSize
                font.weight: Font.Bold
                font.letterSpacing: Theme.textTheme.bodyLarge.letterSpacing
            }
            CommonIcon {
                id: chevron
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "glyphs/e805"
                tint: Theme.text
                rotation: item.open ? 180 : 0

                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
        }

        Item { width: 1; height: 15; visible: item.open }

        Text {
            objectName: item.objectName + "Answer"
            width: parent.width
            visible: item.open
            // The catalog's own markup; it holds no outside text.
            text: item.open ? item.answer : ""
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textTheme.bodyMedium.pixelSize
        }
    }

    function toggle() {
        item.open = !item.open
        item.tapped()
    }

    TapHandler {
        onTapped: item.toggle()
    }

    KeyTap {
        radius: item.radius + 3
        onTapped: item.toggle()
    }
}
