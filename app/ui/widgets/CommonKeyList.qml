import QtQuick

// A list the keys walk through: Tab stops on it once, Up and Down go from row to row (the view
// follows), and Enter or Space takes the current row. A row shows that it is the one the keys act
// on with a `KeyListRowFrame` in its delegate.
ListView {
    id: list

    signal rowTaken(int index)

    activeFocusOnTab: true
    keyNavigationEnabled: true
    // A row is current whenever there is one: rows that arrive later, as a folder's do, and a
    // model that starts anew or is cut below the current row start at the first.
    function keepARowCurrent() {
        if (count > 0 && (currentIndex < 0 || currentIndex >= count))
            currentIndex = 0
    }
    onCountChanged: keepARowCurrent()
    // The view's own following of the current row can leave its last pixels under the list's
    // edge: the row the keys move to is shown whole.
    onCurrentIndexChanged: {
        Qt.callLater(keepARowCurrent)
        if (activeFocus)
            Qt.callLater(showCurrentRow)
    }

    // Reached by the keys after the wheel scrolled it, it shows the row they act on; the window
    // getting the keys back leaves it where the wheel put it.
    property bool keysLeftWithTheWindow: false
    onActiveFocusChanged: {
        const arrived = activeFocus && !keysLeftWithTheWindow
        keysLeftWithTheWindow = !activeFocus && !Window.active
        if (!arrived)
            return
        keepARowCurrent()
        if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }
    readonly property bool windowActive: Window.active
    onWindowActiveChanged: if (windowActive) keysLeftWithTheWindow = false

    // A list made shorter (a bar coming back above or below it) shows the row the keys are on
    // whole once the page is laid out, if it showed it before; one the wheel took out of sight
    // stays out.
    property real laidOutHeight: 0
    onHeightChanged: {
        const before = laidOutHeight
        laidOutHeight = height
        if (height < before && activeFocus && currentItem && currentItem.y < contentY + before
                && currentItem.y + currentItem.height > contentY)
            Qt.callLater(showCurrentRow)
    }
    function showCurrentRow() {
        if (activeFocus && currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    function take() {
        if (currentIndex >= 0 && currentIndex < count)
            rowTaken(currentIndex)
    }

    // With no row to stand on, the list itself shows that it has the keys.
    KeyFocusFrame {
        objectName: "keyListFocus"
        parent: list
        control: list
        anchors.margins: 2
        radius: 8
        visible: list.activeFocus && list.count === 0
    }

    Keys.onReturnPressed: take()
    Keys.onEnterPressed: take()
    Keys.onSpacePressed: take()
}
