import QtQuick
import Tivora.Theme

// A list tile led by a radio button (12 apart), with a title and an optional subtitle.
Item {
    id: tile

    property string title
    property string subtitle
    property bool selected: false
    signal tapped()

    implicitWidth: 390
    implicitHeight: subtitle.length > 0 ? 72 : 56

    CommonRadioButton {
        id: radio
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        selected: tile.selected
    }

    Column {
        anchors.left: radio.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: tile.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        Text {
            width: parent.width
            visible: tile.subtitle.length > 0
            text: tile.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }

    TapHandler {
        onTapped: tile.tapped()
    }
}
