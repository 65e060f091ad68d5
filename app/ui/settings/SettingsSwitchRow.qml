import QtQuick
import Tivora.Theme
import "../widgets"

// A row with its icon, its title and a switch; the switch asks for the change through `toggled`.
Item {
    id: row

    property string icon
    property string title
    property bool value
    signal toggled()

    implicitHeight: Math.max(24, label.implicitHeight) + 32

    CommonIcon {
        id: glyph
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        tint: Theme.text
    }

    Text {
        id: label
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: toggle.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textTheme.bodyLarge.pixelSize
        font.letterSpacing: Theme.textTheme.bodyLarge.letterSpacing
    }

    CommonSwitch {
        id: toggle
        objectName: row.objectName + "Switch"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        value: row.value
        onToggled: row.toggled()
    }
}
