import QtQuick

// Keeps at most one creation field focused (Qt's own focus does) and takes the focus from the
// fields when the user starts dragging the form; a wheel scroll keeps it.
FocusScope {
    id: root

    property Flickable flickable

    function unfocusAll() {
        const focused = root.Window.activeFocusItem
        if (focused)
            focused.focus = false
    }

    Connections {
        target: root.flickable
        function onDraggingChanged() {
            if (root.flickable.dragging)
                root.unfocusAll()
        }
    }
}
