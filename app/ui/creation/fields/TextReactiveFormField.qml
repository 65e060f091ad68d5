import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation

// A text input bound to a form control: label, outlined input, error line with optional counter.
// The identifier text is the field's objectName.
Column {
    id: root

    property FormControl control
    property string label
    property bool required: false
    property int maxLines: 1
    property int minLines: 1
    property int counterLimit: 0
    property string hint
    property int inputMethodHints: Qt.ImhNone
    property var messages: ({})
    // An item shown inside the input, before the text.
    property Component adornment
    property FormControl watchedControl
    property var hideRule

    readonly property bool hasFocus: input.activeFocus
    readonly property Item input: input

    spacing: 0
    visible: !hiding.hidden
    height: visible ? implicitHeight : 0

    FieldHideRule {
        id: hiding
        control: root.control
        watchedControl: root.watchedControl
        hideRule: root.hideRule
    }

    LabelFormField {
        width: root.width
        text: root.label
        required: root.required
    }

    Item { width: 1; height: 8 }

    Item {
        width: root.width
        height: Math.max(48, input.implicitHeight)

        FieldDecoration {
            anchors.fill: parent
            focused: input.activeFocus
            showingErrors: root.control !== null && root.control.showErrors
        }

        Loader {
            id: adornmentHolder
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.adornment
        }

        TextArea {
            id: input
            objectName: "formFieldInput"
            readonly property real lineHeight: fontMetrics.height
            x: adornmentHolder.item ? adornmentHolder.x + adornmentHolder.width : 0
            width: parent.width - x
            height: Math.max(48, implicitHeight)
            leftPadding: 12
            rightPadding: 12
            topPadding: 14
            bottomPadding: 14
            background: null
            text: root.control ? root.control.text : ""
            placeholderText: root.hint
            placeholderTextColor: Theme.inverseSurface
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            wrapMode: root.maxLines === 1 ? TextEdit.NoWrap : TextEdit.Wrap
            inputMethodHints: root.inputMethodHints
            selectByMouse: activeFocus
            persistentSelection: false
            cursorVisible: activeFocus
            cursorDelegate: Rectangle {
                width: 1.5
                color: Theme.surfaceDim
                visible: input.activeFocus && input.cursorVisible
            }
            implicitHeight: Math.max(root.minLines, Math.min(root.maxLines > 0 ? root.maxLines : 1000,
                                                             lineCount)) * lineHeight + topPadding + bottomPadding
            Keys.onReturnPressed: event => { event.accepted = root.maxLines === 1 }
            onTextChanged: {
                if (root.control && root.control.text !== text)
                    root.control.setText(text)
            }
            onActiveFocusChanged: {
                if (!activeFocus && root.control)
                    root.control.markAsTouched()
            }

            FontMetrics {
                id: fontMetrics
                font: input.font
            }
        }
    }

    ReactiveErrorValidation {
        width: root.width
        control: root.control
        counterLimit: root.counterLimit
        messages: root.messages
    }
}
