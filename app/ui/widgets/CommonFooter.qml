import QtQuick
import Tivora.Theme

// One button at the bottom of a screen, on the surface colour, above the system's bottom inset.
// Items given as children (a badge image) stand in the button in place of the label.
Rectangle {
    id: footer

    property string label
    default property alias content: button.content
    property bool outlined: false
    property real bottomInset: 0
    signal pressed()

    implicitWidth: 390
    implicitHeight: button.implicitHeight + 32 + bottomInset
    color: Theme.surface

    CommonButton {
        id: button
        objectName: "footerButton"
        x: 16
        y: 16
        width: parent.width - 32
        label: footer.label
        buttonType: footer.outlined ? "outlined" : "primary"
        onClicked: footer.pressed()
    }
}
