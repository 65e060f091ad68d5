import QtQuick

// A MouseArea that answers taps only. On a page that cannot scroll any further (a drag up at its
// end) the page leaves the press to the area, and the release would click: a press that moved as
// far as a drag starts is no tap.
MouseArea {
    id: area

    signal tapped()

    property point pressedAt

    onPressed: mouse => area.pressedAt = area.mapToItem(null, mouse.x, mouse.y)
    onClicked: mouse => {
        const releasedAt = area.mapToItem(null, mouse.x, mouse.y)
        const reach = Qt.styleHints.startDragDistance
        if (Math.abs(releasedAt.x - area.pressedAt.x) < reach && Math.abs(releasedAt.y - area.pressedAt.y) < reach)
            area.tapped()
    }
}
