import QtQuick

// A list the keys walk through: Tab stops on it once, Up and Down go from row to row (the view
// follows), and Enter or Space takes the current row. A row shows that it is the one the keys act
// on with `FocusFrame { shown: ListView.isCurrentItem && ListView.view.activeFocus }`.
ListView {
    id: list

    signal rowTaken(int index)

    activeFocusOnTab: true
    keyNavigationEnabled: true
    // A row is current whenever there is one: rows that arrive later, as a folder's do, and a
    // model that starts anew start at the first.
    function keepARowCurrent() {
        if (currentIndex < 0 && count > 0)
            currentIndex = 0
    }
    onCountChanged: keepARowCurrent()
    onCurrentIndexChanged: Qt.callLater(keepARowCurrent)

    Keys.onPressed: event => {
        const taking = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
        if (taking && list.currentIndex >= 0) {
            event.accepted = true
            list.rowTaken(list.currentIndex)
        }
    }
}
