import QtQuick
import Tivora.Theme

// One action of a row's bottom sheet: icon, label and a trailing chevron, 40 high. Tab and the
// arrows reach it (the sheet moves between its actions), and Enter or Space then takes it.
Item {
    id: button

    property string icon
    property string label
    // The earlier look with a rounded background, still used by the lottery screens.
    property bool oldStyle: false
    signal tapped()

    implicitWidth: 390
    implicitHeight: 40 + 4
    activeFocusOnTab: true

    Keys.onReturnPressed: tapped()
    Keys.onEnterPressed: tapped()
    Keys.onSpacePressed: tapped()

    Rectangle {
        x: 16
        width: parent.width - 32
        height: 40
        radius: 8
        color: button.oldStyle ? Theme.surfaceContainer : "transparent"

        CommonIcon {
            id: leadingIcon
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            tint: Theme.text
        }
        Text {
            anchors.left: leadingIcon.right
            anchors.leftMargin: 16
            anchors.right: trailingIcon.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        CommonDirectionAwareIcon {
            id: trailingIcon
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            tint: Theme.onSurfaceVariant
            size: 20
        }

        TapHandler {
            onTapped: button.tapped()
        }

        KeyFocusFrame {
            objectName: "rowActionsButtonFocus"
            control: button
            anchors.fill: parent
            anchors.margins: 0
            radius: parent.radius
        }
    }
}
