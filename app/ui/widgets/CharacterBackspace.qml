import QtQuick
import Tivora.Widgets

// Backspace in a text input takes the whole character drawn before the caret, where the input
// itself would take one code point: half a flag would stay, drawn as a letter, and so would the
// rest of an emoji of several parts or a letter's marks. The character is selected for the input's
// own Backspace to take, so that the input counts it as the user's edit.
QtObject {
    id: backspace

    required property Item input

    readonly property Connections keys: Connections {
        target: backspace.input.Keys

        function onPressed(event) {
            const input = backspace.input
            if (event.key !== Qt.Key_Backspace || event.modifiers !== Qt.NoModifier || input.readOnly
                    || input.selectionStart !== input.selectionEnd || input.inputMethodComposing)
                return
            const end = input.cursorPosition
            const start = TextEntry.characterStartBefore(input.text, end)
            if (start < end)
                input.select(start, end)
        }
    }
}
