import QtQuick

// Makes a control that takes taps a stop of Tab too: outlined while it holds the keys, it takes
// Enter and Space as a tap. It stands in the control, or beside it with `control` set.
Item {
    id: keys

    property Item control: parent
    property alias radius: frame.radius
    property alias outset: frame.outset
    // A control filled with the outline's own colour has it drawn in another.
    property alias frameColor: frame.lineColor
    signal tapped()

    anchors.fill: control
    activeFocusOnTab: true

    Keys.onReturnPressed: tapped()
    Keys.onEnterPressed: tapped()
    Keys.onSpacePressed: tapped()

    KeyFocusFrame {
        id: frame
        objectName: "keyTapFocus"
    }
}
