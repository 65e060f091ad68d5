import QtQuick
import QtQuick.Controls

// Placed in a Tumbler: each notch of a mouse wheel turns it one item, looping where it loops.
// A touchpad's small steps add up to notches. Presses and drags pass through to the tumbler.
MouseArea {
    id: notches

    required property Tumbler tumbler
    // The part of a notch turned but not yet counted.
    property int pending: 0

    anchors.fill: parent
    z: 1
    acceptedButtons: Qt.NoButton

    // Turns the tumbler by `items`, forwards when positive.
    function turn(items) {
        const count = tumbler.count
        if (count <= 0 || items === 0)
            return
        const target = tumbler.currentIndex + items
        tumbler.currentIndex = tumbler.wrap ? ((target % count) + count) % count
                                            : Math.max(0, Math.min(count - 1, target))
    }

    onWheel: wheel => {
        pending += wheel.angleDelta.y
        const steps = Math.trunc(pending / 120)
        pending -= steps * 120
        // A turn away from the user brings the earlier items, as in a list.
        turn(-steps)
    }
}
