import QtQuick

// The outline of a `CommonKeyList` row, placed in its delegate: shown while the row is the one the
// keys act on, the current row of a list that has the focus. A control of the row that holds the
// keys (a history row's chevron or action) shows its own outline in place of this one.
KeyFocusFrame {
    objectName: "keyListRowFocus"
    anchors.margins: 2
    radius: 8
    // The row and its list go one after the other as the window closes: either may be gone.
    readonly property Item view: parent ? parent.ListView.view : null
    visible: view !== null && parent.ListView.isCurrentItem && view.activeFocus
             && (Window.activeFocusItem === parent || Window.activeFocusItem === view)
}
