import QtQuick
import Tivora.Theme

// The app's button. buttonType: "primary", "outlined", "error" or "text" (a flat label with no
// minimum tap area).
Rectangle {
    id: button

    property string label
    property string buttonType: "primary"
    signal clicked()

    readonly property bool flat: buttonType === "text"
    readonly property color labelColor: buttonType === "primary" ? Theme.onPrimary
                                      : buttonType === "error" ? Theme.onError
                                      : Theme.primary

    implicitWidth: labelText.implicitWidth + (flat ? 0 : 32)
    implicitHeight: labelText.implicitHeight + (flat ? 0 : 16)
    radius: 8
    color: buttonType === "primary" ? Theme.primary : buttonType === "error" ? Theme.error : "transparent"
    border.width: buttonType === "outlined" ? 1 : 0
    border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.2)
    opacity: enabled ? 1 : 0.4

    Text {
        id: labelText
        objectName: "commonButtonLabel"
        anchors.centerIn: parent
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

    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
