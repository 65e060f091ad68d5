import QtQuick

// The outline of a `CommonKeyList` row, placed in its delegate: shown while the row is the one the
// keys act on, the current row of a list that has the focus. A control of the row that holds the
// keys (a history row's chevron or action) shows its own outline in place of this one.
KeyFocusFrame {
    objectName: "keyListRowFocus"
    anchors.margins: 2
    radius: 8
    visible: parent.ListView.isCurrentItem && parent.ListView.view.activeFocus
             && (Window.activeFocusItem === parent || Window.activeFocusItem === parent.ListView.view)
}
