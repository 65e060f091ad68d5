import QtQuick
import Tivora.Theme

// The ring drawn around a control while the keys act on it (Enter and Space take it), so that a
// person using the keyboard sees where they are. It stands `outset` outside its parent's edges;
// a negative outset draws it inside, where an edge would be clipped.
Rectangle {
    objectName: "focusFrame"

    property real outset: 3
    property bool shown: parent.activeFocus

    anchors.fill: parent
    anchors.margins: -outset
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
}
