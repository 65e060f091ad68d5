import QtQuick

// The keys of an open wheel picker, which holds the focus while it is open. Up and Down turn the
// marked wheel one item, as a notch of a mouse wheel does; Left and Right go to the wheel beside
// it, Tab and Shift+Tab go round the wheels; Enter confirms and Escape dismisses the picker. The
// mark shows once a key is used.
Item {
    id: keys

    // The shown wheels, in their order on screen; each has `marked` and `turn(items)`.
    property var wheels: []
    // Turning waits until the wheels stand where the picker opened them.
    property bool ready: false
    property int current: 0
    property bool marking: false

    signal confirmed()
    signal dismissed()

    // Called as the picker opens: the first wheel is the one the keys turn. The focus is taken once
    // the tap that opened the picker is over, as the tapped input takes it on its release.
    function start(byKey) {
        current = 0
        marking = byKey
        mark()
        forceActiveFocus()
        Qt.callLater(() => {
            if (visible)
                forceActiveFocus()
        })
    }

    function mark() {
        for (let i = 0; i < wheels.length; ++i)
            wheels[i].marked = marking && i === current
    }

    function go(step, around) {
        let next = current + step
        if (next < 0 || next >= wheels.length) {
            if (!around)
                return
            next = (next + wheels.length) % wheels.length
        }
        current = next
    }

    onWheelsChanged: mark()

    // Escape is taken here, before the window's own Escape closes the top pop-up, so that the
    // picker knows the keys closed it.
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: keys.dismissed()
    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            event.accepted = true
            keys.confirmed()
            return
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (keys.ready && keys.current < keys.wheels.length)
                keys.wheels[keys.current].turn(event.key === Qt.Key_Down ? 1 : -1)
            break
        case Qt.Key_Left:
        case Qt.Key_Right:
            if (keys.ready)
                keys.go(event.key === Qt.Key_Right ? 1 : -1, false)
            break
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            if (keys.ready)
                keys.go(event.key === Qt.Key_Tab ? 1 : -1, true)
            break
        default:
            return
        }
        event.accepted = true
        keys.marking = true
        keys.mark()
    }
}
