import QtQuick
import QtQuick.Controls
import Tivora.Theme
import "../widgets"

// One wheel of the date pop-up: `values` numbers from `first`.
Tumbler {
    id: wheel

    property int first: 1
    property int values: 1
    // The outline of the wheel that the pop-up's keys turn.
    property bool marked: false

    function turn(items) {
        notches.turn(items)
    }

    // Stands at the item at once instead of gliding there. A wheel never shown has not laid out its
    // items yet and would stop two items short of its last ones, so its view lays them out first.
    function standAt(index) {
        currentIndex = index
        for (let i = 0; i < contentItem.children.length; ++i) {
            if (typeof contentItem.children[i].forceLayout === "function")
                contentItem.children[i].forceLayout()
        }
        positionViewAtIndex(index, Tumbler.Center)
    }

    // A new count puts a wheel back on its first item: it keeps its item, or stands at its last one.
    // A hidden wheel is stood at its item as the pop-up opens.
    onValuesChanged: {
        const kept = Math.max(0, Math.min(currentIndex, values - 1))
        model = values
        if (visible)
            standAt(kept)
    }
    Component.onCompleted: model = values

    wrap: false
    visibleItemCount: 5
    height: 45 * visibleItemCount
    // A click leaves the keys with the pop-up.
    focusPolicy: Qt.NoFocus

    WheelNotches { id: notches; tumbler: wheel }
    WheelMark { tumbler: wheel; visible: wheel.marked }

    // Items made while the wheel turns keep the row's height, as those made with it do.
    delegate: Text {
        required property int index
        height: wheel.availableHeight / wheel.visibleItemCount
        text: String(wheel.first + index)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.onSurface
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
        font.family: Theme.fontFamily
        font.pixelSize: 20
    }
}
