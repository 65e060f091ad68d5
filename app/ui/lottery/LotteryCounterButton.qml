import QtQuick
import Tivora.Theme
import "../widgets"

// The "+" and "−" of the row counter; drawn in the disabled colour and inert at its limit, where it
// stays a stop of Tab, so that the keys stay on it.
Rectangle {
    id: button

    property string sign
    property bool active: true
    signal tapped()

    function press() {
        if (active)
            tapped()
    }

    width: 36
    height: 36
    radius: 18
    color: "transparent"
    border.width: 1
    border.color: active ? Theme.primary : Theme.outlineVariant

    Text {
        anchors.centerIn: parent
        text: button.sign
        textFormat: Text.PlainText
        color: button.active ? Theme.primary : Theme.outlineVariant
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.weight: Font.Bold
    }

    // Clicks land on 44 × 44 around the middle, more than the circle that is drawn.
    MouseArea {
        anchors.centerIn: parent
        width: 44
        height: 44
        cursorShape: button.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.press()
    }

    KeyTap {
        radius: 21
        onTapped: button.press()
    }
}
