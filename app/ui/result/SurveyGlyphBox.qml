import QtQuick
import Tivora.Theme
import "../widgets"

// A glyph of the survey cards in a small rounded box.
Rectangle {
    property string icon

    width: 40
    height: 40
    radius: 8
    color: Theme.primaryContainer

    CommonIcon {
        anchors.centerIn: parent
        name: parent.icon
        tint: Theme.primary
        size: 24
    }
}
