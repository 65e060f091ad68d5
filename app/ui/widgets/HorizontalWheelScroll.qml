import QtQuick

// Placed over a horizontal list: the vertical wheel of a mouse scrolls it sideways, a notch as far
// as a notch scrolls a vertical list, within the list's ends (its own margins included). Presses
// and the horizontal wheel of a touchpad pass through to the list.
MouseArea {
    required property Flickable flickable

    // Over the list's whole box, not in its moving content, where a child of a list would go.
    parent: flickable
    anchors.fill: flickable
    z: 1
    acceptedButtons: Qt.NoButton

    onWheel: wheel => {
        const pixels = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                                                 : wheel.angleDelta.y / 120 * Qt.styleHints.wheelScrollLines * 20
        if (pixels === 0) {
            wheel.accepted = false
            return
        }
        const first = flickable.originX - flickable.leftMargin
        const last = flickable.originX + flickable.contentWidth + flickable.rightMargin - flickable.width
        flickable.contentX = Math.max(first, Math.min(Math.max(first, last), flickable.contentX - pixels))
    }
}
