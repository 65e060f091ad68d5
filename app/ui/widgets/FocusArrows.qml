import QtQuick

// Up and Down in the area go from one of its controls to the next, as Shift+Tab and Tab do: the
// rows of a sheet. A control that takes the arrows itself (a list) passes on those it cannot use.
Connections {
    required property Item area

    target: area.Keys

    function onPressed(event) {
        if (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
            return
        const forward = event.key === Qt.Key_Down
        const next = area.Window.activeFocusItem.nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }
}
