import QtQuick
import Tivora.Theme
import "../widgets"

// A small rounded box holding one glyph of the app's icon set.
Rectangle {
    property string glyph
    property int glyphSize: 18
    property real padding: 3

    width: glyphSize + 2 * padding
    height: width
    radius: 6
    color: Theme.secondaryContainer

    CommonIcon {
        anchors.centerIn: parent
        name: parent.glyph
        tint: Theme.primary
        size: parent.glyphSize
    }
}
