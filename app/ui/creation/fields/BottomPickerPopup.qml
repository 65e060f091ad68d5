import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Widgets

// The modal popup of the date and choice fields: 270 points from the bottom edge, a header bar
// and the wheels below it.
Popup {
    id: root

    property alias header: headerBar.data
    property int headerHeight: 52
    default property alias wheels: wheelArea.data

    parent: Overlay.overlay
    modal: true
    x: 0
    width: parent ? parent.width : 0
    height: 270
    y: parent ? parent.height - height : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: OverlayPopups.opened(root)
    onClosed: OverlayPopups.closed(root)

    enter: Transition {
        NumberAnimation { property: "y"; from: root.parent ? root.parent.height : 0; to: root.parent ? root.parent.height - root.height : 0; duration: 250; easing.type: Easing.OutCubic }
    }

    background: Rectangle { color: Theme.surfaceBright }

    contentItem: Column {
        Rectangle {
            id: headerBar
            width: root.width
            height: root.headerHeight
            color: Theme.surfaceContainer
        }
        Item {
            id: wheelArea
            width: root.width
            height: root.height - root.headerHeight
        }
    }
}
