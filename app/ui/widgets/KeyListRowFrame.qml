import QtQuick

// The outline of a `CommonKeyList` row, placed in its delegate: shown while the row is the one the
// keys act on, the current row of a list that has the focus.
KeyFocusFrame {
    objectName: "keyListRowFocus"
    anchors.margins: 2
    radius: 8
    visible: parent.ListView.isCurrentItem && parent.ListView.view.activeFocus
}
