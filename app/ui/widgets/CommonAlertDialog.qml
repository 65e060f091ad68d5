import QtQuick
import QtQuick.Controls
import Tivora.Widgets

// Shows its content as a modal dialog over a black barrier at 60 % opacity; `closed` tells
// that it went away. A tap outside closes it only when it is dismissible. It takes the keys while
// it is open, Tab going round its controls, and gives them back once it closes. It opens with the
// keys on its first control, so Enter answers at once: where there is a choice, the one that
// loses nothing stands first.
Popup {
    id: dialog

    property bool dismissible: true

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 0
    margins: 24
    background: null
    closePolicy: dismissible ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }

    readonly property FocusReturn focusReturn: FocusReturn { popup: dialog }

    onOpened: {
        OverlayPopups.opened(dialog)
        const focused = contentItem.Window.activeFocusItem
        if (holds(focused) && focused.activeFocusOnTab)
            return
        const first = contentItem.nextItemInFocusChain(true)
        if (holds(first))
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    function holds(item) {
        for (let up = item; up; up = up.parent) {
            if (up === contentItem)
                return true
        }
        return false
    }
    onClosed: OverlayPopups.closed(dialog)
}
