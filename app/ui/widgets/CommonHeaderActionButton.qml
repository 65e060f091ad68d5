import QtQuick
import Tivora.Theme

// A round icon button on a half-transparent circle, for screen headers. Tab reaches it, and Enter
// or Space then taps it.
Rectangle {
    id: button

    property string icon
    signal tapped()

    width: 48
    height: 48
    radius: 24
    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.5)
    activeFocusOnTab: true

    Keys.onReturnPressed: tapped()
    Keys.onEnterPressed: tapped()
    Keys.onSpacePressed: tapped()

    KeyFocusFrame {
        objectName: "headerActionFocus"
        anchors.margins: 0
        radius: button.radius
    }

    CommonIcon {
        anchors.centerIn: parent
        name: button.icon
        tint: Theme.text
    }

    TapHandler {
        onTapped: button.tapped()
    }
}
