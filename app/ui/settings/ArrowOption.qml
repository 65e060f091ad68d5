import QtQuick
import Tivora.Theme
import "../widgets"

// A row with its icon, its title and a trailing arrow; a tap anywhere in it runs its action. It is
// a stop of Tab of its own unless a list that the keys walk holds it.
Item {
    id: row

    property string icon
    property string title
    property bool ownKeyStop: true
    signal tapped()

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
        anchors.right: arrow.left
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

    CommonDirectionAwareIcon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        tint: Theme.text
    }

    TapHandler {
        onTapped: row.tapped()
    }

    KeyTap {
        visible: row.ownKeyStop
        onTapped: row.tapped()
    }
}
