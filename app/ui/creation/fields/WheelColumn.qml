import QtQuick
import QtQuick.Controls
import Tivora.Theme
import "../../widgets"

// One wheel of a picker: a count of numbers from `first`, or a list of labels, one centred text per
// item. Its height is the item height times the visible items; the wheel sizes the items itself.
Tumbler {
    id: root

    property int first: 0
    property int itemHeight: 36
    // The outline of the wheel that the picker's keys turn.
    property bool marked: false

    function turn(items) {
        notches.turn(items)
    }

    visibleItemCount: 5
    // A click leaves the keys with the picker.
    focusPolicy: Qt.NoFocus
    // A turn asked for by a button glides for 200 ms.
    Component.onCompleted: {
        if (contentItem && contentItem.highlightMoveDuration !== undefined)
            contentItem.highlightMoveDuration = 200
    }
    WheelNotches { id: notches; tumbler: root }
    WheelMark { tumbler: root; visible: root.marked }

    implicitHeight: itemHeight * visibleItemCount
    height: implicitHeight
    // A list of labels is the model itself, so that the items and their texts change together.
    delegate: Text {
        required property var modelData
        required property int index
        text: typeof modelData === "string" ? modelData : String(root.first + index)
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
