import QtQuick

// Gives the keys back, once the pop-up has closed, to the item that held them as it opened: a
// field of the page beneath, or the control of the sheet that opened a dialog.
QtObject {
    // A Popup or a Dialog.
    required property QtObject popup
    property Item before: null

    readonly property Connections watch: Connections {
        target: popup

        function onAboutToShow() {
            before = popup.parent ? popup.parent.Window.activeFocusItem : null
        }
        function onClosed() {
            // The next opening starts with none of the pop-up's controls focused.
            if (popup.contentItem)
                popup.contentItem.focus = true
            if (before && before.visible)
                before.forceActiveFocus()
            before = null
        }
    }
}
