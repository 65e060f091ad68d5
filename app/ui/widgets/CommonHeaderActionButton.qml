import QtQuick
import Tivora.Theme

// A round icon button on a half-transparent circle, for screen headers.
Rectangle {
    id: button

    property string icon
    signal tapped()

    width: 48
    height: 48
    radius: 24
    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.5)

    CommonIcon {
        anchors.centerIn: parent
        name: button.icon
        tint: Theme.text
    }

    TapHandler {
        onTapped: button.tapped()
    }
}
