import QtQuick
import Tivora.Theme
import Tivora.Creation

// The line under a field: the message of the control's first error once errors show, and the
// counter when the field has a limit.
Item {
    id: root

    property FormControl control
    property int counterLimit: 0
    // Error key → message text, or a function given the empty text.
    property var messages: ({})

    readonly property bool showing: control !== null && control.showErrors
    readonly property string message: {
        if (!showing)
            return ""
        const entry = messages[control.shownErrorKey]
        if (entry === undefined)
            return ""
        return typeof entry === "function" ? entry("") : entry
    }

    implicitHeight: !showing && counterLimit <= 0 ? 16 : line.implicitHeight + 8

    Row {
        id: line
        width: parent.width
        visible: root.showing || root.counterLimit > 0
        spacing: 0

        Item {
            visible: root.showing
            width: 20
            height: 16
            Image {
                objectName: "formFieldErrorIcon"
                width: 16
                height: 16
                sourceSize: Qt.size(16, 16)
                source: "image://icon/creation/e851/" + Theme.error.toString().substring(1)
            }
        }

        Text {
            objectName: "formFieldErrorMessage"
            width: line.width - (root.showing ? 20 : 0) - counter.width
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.letterSpacing: -0.2
        }

        Text {
            id: counter
            objectName: "formFieldCounter"
            visible: root.counterLimit > 0
            width: visible ? implicitWidth : 0
            topPadding: root.showing ? 0 : 9
            text: visible && root.control ? FieldTexts.counter(root.control.text, root.counterLimit) : ""
            textFormat: Text.PlainText
            color: Theme.scrim
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.letterSpacing: -0.2
        }
    }
}
