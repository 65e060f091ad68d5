import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.Widgets
import "../../widgets"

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
    // A phone number written as text: keys type only what its check takes, and a paste (Ctrl+V or
    // the middle button) keeps the number it holds.
    property bool phoneNumber: false

    readonly property bool hasFocus: input.activeFocus
    readonly property Item input: input
    readonly property bool singleLine: maxLines === 1
    // A field asked to show several lines holds text of several lines, where Enter breaks the
    // line. Any other field holds one value, though it may wrap to show a long one: Enter goes on
    // and a tab or line break that comes in becomes a space.
    readonly property bool oneValue: minLines <= 1 && maxLines <= 1
    readonly property int limit: control ? control.maxLength : 0

    function enterPressed(event) {
        event.accepted = oneValue
        if (oneValue)
            keys.enter()
    }

    // The pasted text in place of the selection, as much as the field holds; a paste that goes
    // past the limit shows the limit's message at once.
    function paste(text) {
        const start = input.selectionStart
        const end = input.selectionEnd
        const kept = input.getText(0, start) + input.getText(end, input.length)
        const incoming = phoneNumber ? FieldTexts.writtenPhoneNumber(text) : text
        const fitted = TextEntry.fit(incoming, kept, limit, oneValue)
        input.remove(start, end)
        input.insert(start, fitted)
        input.cursorPosition = start + fitted.length
        if (control && control.errorKeys.indexOf("maxLength") >= 0)
            control.markAsTouched()
    }

    // Text that came in another way (a middle-button paste) and does not fit.
    function replaceText(fitted) {
        const at = Math.min(input.cursorPosition, fitted.length)
        input.remove(0, input.length)
        input.insert(0, fitted)
        input.cursorPosition = at
    }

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
        height: scroller.height + scroller.y * 2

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

        // A press on the box's margin goes to the text at the nearest place.
        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                const at = mapToItem(input, mouse.x, mouse.y)
                input.forceActiveFocus(Qt.MouseFocusReason)
                input.cursorPosition = input.positionAt(at.x, at.y)
            }
        }

        // The hint stands outside the scrolling text, where the text starts.
        Text {
            objectName: "formFieldHint"
            x: scroller.x
            y: scroller.y
            width: scroller.width - input.rightPadding
            visible: input.length === 0 && input.preeditText.length === 0
            text: root.hint
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.inverseSurface
            font: input.font
        }

        // The text scrolls inside the box's margins and keeps the caret in view. The margins are
        // the box's, not the text area's: the text area draws its text only inside its padding,
        // but scrolls to its caret only once the caret passes the right padding, so a typed
        // character could stand there unseen. Its one padding is the caret's room at a line's end.
        Flickable {
            id: scroller
            objectName: "formFieldScroller"
            // Lines as the text lays them out, so that a box of all its lines never scrolls.
            readonly property real lineHeight: input.lineCount > 0 ? input.contentHeight / input.lineCount
                                                                  : fontMetrics.height
            readonly property real fewest: Math.max(1, root.minLines) * lineHeight
            readonly property real most: root.maxLines > 0 ? root.maxLines * lineHeight : Infinity
            x: (adornmentHolder.item ? adornmentHolder.x + adornmentHolder.width : 0) + 12
            y: 14
            width: parent.width - x - 10
            height: Math.max(48 - 2 * y, Math.min(most, Math.max(fewest, input.contentHeight)))
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            TextArea.flickable: TextArea {
                id: input
                objectName: "formFieldInput"
                leftPadding: 0
                rightPadding: 2
                topPadding: 0
                bottomPadding: 0
                background: null
                text: root.control ? root.control.text : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
                wrapMode: root.singleLine ? TextEdit.NoWrap : TextEdit.Wrap
                inputMethodHints: root.inputMethodHints
                selectByMouse: activeFocus
                persistentSelection: false
                cursorVisible: activeFocus
                cursorDelegate: Rectangle {
                    width: 1.5
                    color: Theme.surfaceDim
                    visible: input.activeFocus && input.cursorVisible
                }
                Keys.onTabPressed: keys.tab(true)
                Keys.onBacktabPressed: keys.tab(false)
                Keys.onReturnPressed: event => root.enterPressed(event)
                Keys.onEnterPressed: event => root.enterPressed(event)
                Keys.onPressed: event => {
                    if (event.matches(StandardKey.Paste)) {
                        event.accepted = true
                        root.paste(TextEntry.clipboardText())
                    } else if (root.phoneNumber && !(event.modifiers & Qt.ControlModifier)
                               && FieldTexts.phoneNumberRefusesKey(event.text)) {
                        // A character the number refuses types nothing; shortcuts still act.
                        event.accepted = true
                    }
                }
                onTextChanged: {
                    if (!root.control || root.control.text === text)
                        return
                    const fitted = TextEntry.fit(text, "", root.limit, root.oneValue)
                    if (fitted !== text)
                        root.replaceText(fitted)
                    else
                        root.control.setText(text)
                }
                onActiveFocusChanged: {
                    if (!activeFocus && root.control)
                        root.control.markAsTouched()
                }
                // The form follows the caret, and the line under the field when both fit.
                onCursorRectangleChanged: {
                    if (activeFocus)
                        keys.follow(errorLine)
                }

                FontMetrics {
                    id: fontMetrics
                    font: input.font
                }

                // The middle button pastes the desktop's selection where it is pressed, by the
                // number's rule.
                MouseArea {
                    anchors.fill: parent
                    enabled: root.phoneNumber
                    acceptedButtons: Qt.MiddleButton
                    onClicked: mouse => {
                        input.forceActiveFocus(Qt.MouseFocusReason)
                        input.cursorPosition = input.positionAt(mouse.x, mouse.y)
                        root.paste(TextEntry.selectionText())
                    }
                }
            }
        }
    }

    FieldKeys {
        id: keys
        input: input
    }
    CharacterBackspace { input: input }

    ReactiveErrorValidation {
        id: errorLine
        width: root.width
        control: root.control
        counterLimit: root.counterLimit
        messages: root.messages
    }
}
