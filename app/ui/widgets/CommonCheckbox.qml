import QtQuick
import Tivora.Theme

// A 20 × 20 box: a check mark on the primary colour when checked, a 2-wide border when not;
// square (radius 4) or round.
Rectangle {
    property bool checked: false
    property bool round: false

    width: 20
    height: 20
    radius: round ? 10 : 4
    color: checked ? Theme.primary : "transparent"
    border.width: checked ? 0 : 2
    border.color: Theme.outline

    CommonIcon {
        anchors.centerIn: parent
        visible: parent.checked
        name: "check"
        tint: Theme.onPrimary
        size: 16
    }
}
