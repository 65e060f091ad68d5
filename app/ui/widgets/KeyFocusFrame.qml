import QtQuick
import Tivora.Theme

// The outline around a control, 3 outside its edges, while it holds the keyboard's focus; it
// stands in the control or beside it. Shown, it scrolls every view that holds it just enough to
// show the whole outline, so the keys never rest on a control out of sight.
Rectangle {
    id: frame

    property Item control: parent

    anchors.fill: control
    anchors.margins: -3
    radius: 11
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: control.activeFocus

    function reveal() {
        for (let up = frame.parent; up; up = up.parent) {
            if (!(up instanceof Flickable) || up.contentHeight <= up.height)
                continue
            const top = frame.mapToItem(up, 0, 0).y
            const bottom = top + frame.height
            let shift = top < 0 ? top : bottom > up.height ? Math.min(top, bottom - up.height) : 0
            if (shift === 0)
                continue
            const furthest = up.originY + Math.max(0, up.contentHeight - up.height)
            up.contentY = Math.max(up.originY, Math.min(furthest, up.contentY + shift))
        }
    }

    onVisibleChanged: if (visible) reveal()
}
