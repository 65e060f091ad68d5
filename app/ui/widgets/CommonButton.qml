import QtQuick
import Tivora.Theme

// The app's button. buttonType: "primary", "outlined", "error" or "text" (a flat label with no
// minimum tap area). Items given as children (a badge image) stand centred in place of the label.
Rectangle {
    id: button

    property string label
    property string buttonType: "primary"
    // The colours it draws with: the app's theme, or a screen's own (the camera's dark one).
    property var theme: Theme
    default property alias content: contentHolder.data
    readonly property bool pressed: tapArea.pressed
    signal clicked()

    // Does what a click does, unless the button is off: Enter in a form's one field calls it.
    function press() {
        if (enabled)
            clicked()
    }

    readonly property bool flat: buttonType === "text"
    readonly property color labelColor: buttonType === "primary" ? theme.onPrimary
                                      : buttonType === "error" ? theme.onError
                                      : theme.primary

    implicitWidth: Math.max(labelText.implicitWidth, contentHolder.childrenRect.width) + (flat ? 0 : 32)
    implicitHeight: Math.max(labelText.implicitHeight, contentHolder.childrenRect.height) + (flat ? 0 : 16)
    radius: 8
    color: buttonType === "primary" ? theme.primary : buttonType === "error" ? theme.error : "transparent"
    border.width: buttonType === "outlined" ? 1 : 0
    border.color: Qt.rgba(theme.primary.r, theme.primary.g, theme.primary.b, 0.2)
    opacity: enabled ? 1 : 0.4
    // Every control of a sheet or dialog is a stop of Tab.
    activeFocusOnTab: true

    // Reached with the keyboard, Enter or Space presses it.
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    Keys.onSpacePressed: press()

    KeyFocusFrame {
        objectName: "commonButtonFocus"
    }

    // The pressed state: a wash of the label's colour over the button.
    Rectangle {
        objectName: "commonButtonPressed"
        anchors.fill: parent
        radius: parent.radius
        color: button.labelColor
        opacity: tapArea.pressed ? 0.16 : 0
    }

    Text {
        id: labelText
        objectName: "commonButtonLabel"
        anchors.centerIn: parent
        visible: button.label.length > 0
        width: Math.min(implicitWidth, button.width - (button.flat ? 0 : 16))
        text: button.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: button.labelColor
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
    }

    Item {
        id: contentHolder
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }

    // Filled and outlined buttons take taps on at least 44 × 44 around their middle, however
    // small they are drawn; the flat text button takes them on its label only.
    MouseArea {
        id: tapArea
        objectName: "commonButtonTapArea"
        anchors.centerIn: parent
        width: Math.max(parent.width, button.flat ? 0 : 44)
        height: Math.max(parent.height, button.flat ? 0 : 44)
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
