import QtQuick
import Tivora.Theme
import "../widgets"

// A read-only field of the form's header: its label over its value, opening a picker on tap, or on
// Enter or Space once Tab reached it.
Rectangle {
    id: field

    property string label
    property string value
    signal tapped(bool byKey)

    height: 56
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: Theme.inputBorder

    Column {
        x: 12
        width: parent.width - 24 - 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: field.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Text {
            objectName: field.objectName + "Value"
            width: parent.width
            text: field.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }

    CommonIcon {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_down"
        size: 20
        tint: Theme.text
    }

    TapHandler {
        onTapped: field.tapped(false)
    }

    KeyTap {
        onTapped: field.tapped(true)
    }
}
