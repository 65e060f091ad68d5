import QtQuick
import Tivora.Theme

// The outline around a control, 3 outside its edges, while it holds the keyboard's focus; it
// stands in the control or beside it. As the keys come to the control, every list or page that
// holds it scrolls just enough to bring it into view, so the keys are never on a control out of
// sight; the window getting the keys back leaves the page where the wheel put it meanwhile.
Rectangle {
    id: frame

    property Item control: parent
    // How far outside the control's edges it stands; a control that clips draws it within them.
    property real outset: 3

    anchors.fill: control
    anchors.margins: -outset
    radius: 11
    color: "transparent"
    border.width: 2
    border.color: lineColor
    property color lineColor: Theme.primary
    visible: control.activeFocus

    // Hidden as the window lost the keys, it shows again as the window gets them back.
    property bool hiddenWithTheWindow: false
    onVisibleChanged: {
        if (visible && !hiddenWithTheWindow)
            Qt.callLater(reveal)
        hiddenWithTheWindow = !visible && !Window.active
    }
    // Once the window has the keys again they are somewhere: a later showing is theirs coming here.
    readonly property bool windowActive: Window.active
    onWindowActiveChanged: if (windowActive) hiddenWithTheWindow = false

    function reveal() {
        if (!visible)
            return
        for (let up = parent; up; up = up.parent) {
            if (!(up instanceof Flickable))
                continue
            const box = frame.mapToItem(up.contentItem, 0, 0, frame.width, frame.height)
            up.contentX = shown(up.contentX, up.width, up.originX - up.leftMargin,
                                up.originX + up.contentWidth + up.rightMargin, box.x, box.width)
            up.contentY = shown(up.contentY, up.height, up.originY - up.topMargin,
                                up.originY + up.contentHeight + up.bottomMargin, box.y, box.height)
        }
    }

    // The start of a view of `size` over content from `first` to `last` that shows the span, moved
    // as little as it can be from `start`.
    function shown(start, size, first, last, spanStart, spanSize) {
        if (last - first <= size)
            return start
        let next = start
        if (spanStart + spanSize > next + size)
            next = spanStart + spanSize - size
        if (spanStart < next)
            next = spanStart
        return Math.max(first, Math.min(last - size, next))
    }
}
