import QtQuick
import QtQuick.Controls
import Tivora.Theme
import "../../widgets"

// One wheel of a picker: numbers from `first`, or the given labels, one centred text per item.
// Its height is the item height times the visible items; the wheel sizes the items itself.
Tumbler {
    id: root

    property int first: 0
    property var labels: null
    property int itemHeight: 36

    visibleItemCount: 5
    // A turn asked for by a button glides for 200 ms.
    Component.onCompleted: {
        if (contentItem && contentItem.highlightMoveDuration !== undefined)
            contentItem.highlightMoveDuration = 200
    }
    WheelNotches { tumbler: root }

    implicitHeight: itemHeight * visibleItemCount
    height: implicitHeight
    delegate: Text {
        required property var modelData
        required property int index
        text: root.labels ? root.labels[index] : String(root.first + index)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.onSurface
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (root.visibleItemCount / 2)
        font.family: Theme.fontFamily
        font.pixelSize: 20
    }
}
