import QtQuick
import Tivora.Theme

// The app's switch: a 42 × 24 track and a 21 knob that slides in 200 ms. A tap, or Space while
// Tab has outlined it, asks for the opposite value through `toggled`; the owner sets `value`.
Rectangle {
    id: track

    property bool value: false
    signal toggled(bool value)

    width: 42
    height: 24
    radius: 12
    color: value ? Theme.primary : Theme.surfaceContainer
    border.width: 0.5
    border.color: value ? Theme.primary : Theme.outline
    activeFocusOnTab: true

    Keys.onSpacePressed: toggled(!value)

    KeyFocusFrame {
        objectName: "switchFocus"
        radius: track.radius + 3
    }

    Rectangle {
        objectName: "switchKnob"
        x: track.value ? track.width - width - 1.5 : 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: 21
        height: 21
        radius: 10.5
        color: "#FFFFFF"
        border.width: 0.5
        border.color: Theme.outlineVariant

        Behavior on x {
            NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0] }
        }
    }

    TapHandler {
        onTapped: track.toggled(!track.value)
    }
}
