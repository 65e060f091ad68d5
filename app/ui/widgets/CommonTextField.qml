import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Widgets

// The app's text field: its border follows focus, obscured text shows "•", and with
// `showCounter` the length and the maximum stand under it.
Column {
    id: root

    property alias text: input.text
    property alias hintText: input.placeholderText
    property alias hintColor: input.placeholderTextColor
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property bool obscureText: false
    // In UTF-16 units, as the counter counts; when 0 or less, none.
    property int maxLength: 0
    property bool showCounter: false
    property alias prefixIcon: prefixHolder.data
    property alias suffixIcon: suffixHolder.data
    readonly property bool fieldFocused: input.activeFocus
    readonly property Item field: input

    signal edited(string text)
    signal submitted(string text)

    spacing: 4

    TextField {
        id: input
        objectName: "commonTextFieldInput"
        width: root.width
        padding: 20
        leftPadding: 20 + (prefixHolder.children.length > 0 ? prefixHolder.width + 8 : 0)
        rightPadding: 20 + (suffixHolder.children.length > 0 ? suffixHolder.width + 8 : 0)
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.text
        placeholderTextColor: Theme.hint
        echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        // Without a maximum it holds, typed or pasted, what any input without a limit of its own holds.
        Binding on maximumLength {
            when: root.maxLength > 0
            value: root.maxLength
        }
        onTextChanged: {
            const held = root.maxLength > 0 ? length : TextEntry.fit(text, "", 0, false).length
            if (held < length)
                remove(held, length)
        }
        onTextEdited: root.edited(text)
        onAccepted: root.submitted(text)
        CharacterBackspace { input: input }

        background: Rectangle {
            objectName: "commonTextFieldBorder"
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: input.activeFocus ? Theme.primary : Theme.inputBorder
        }

        Item {
            id: prefixHolder
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(childrenRect.width, 36)
            height: Math.min(childrenRect.height, 20)
            clip: true
        }

        Item {
            id: suffixHolder
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(childrenRect.width, 40)
            height: Math.min(childrenRect.height, 24)
            clip: true
        }
    }

    Text {
        objectName: "commonTextFieldCounter"
        anchors.right: parent.right
        visible: root.showCounter
        text: input.length + "/" + (root.maxLength > 0 ? root.maxLength : "")
        textFormat: Text.PlainText
        color: Theme.onSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
