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

    onWheel: wheel => {
        const count = tumbler.count
        if (count <= 0)
            return
        pending += wheel.angleDelta.y
        const steps = Math.trunc(pending / 120)
        pending -= steps * 120
        if (steps === 0)
            return
        // A turn away from the user brings the earlier items, as in a list.
        const target = tumbler.currentIndex - steps
        tumbler.currentIndex = tumbler.wrap ? ((target % count) + count) % count
                                            : Math.max(0, Math.min(count - 1, target))
    }
}
