import QtQuick

// Tab, Shift+Tab and Enter in a creation input: the focus coordinator above it moves the focus
// through the form's fields, and out of the form past its ends; Enter in the last field submits the form. Space and Alt+Down open the
// picker of a date or choice field, Alt+Down the country sheet of a phone number.
QtObject {
    required property Item input

    function coordinator() {
        for (let up = input.parent; up; up = up.parent) {
            if (up instanceof FocusCoordinatorScope)
                return up
        }
        return null
    }

    function tab(forward) {
        const scope = coordinator()
        if (scope && !scope.focusBeside(input, forward, false))
            scope.leave(input, forward)
    }

    function opensPicker(event) {
        return event.key === Qt.Key_Space || opensList(event)
    }

    // Alt+Down alone opens the list of a field that takes spaces as text: a phone number's countries.
    function opensList(event) {
        return event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)
    }

    // Keeps the input's caret in view, and `below` with it when both fit.
    function follow(below) {
        const scope = coordinator()
        if (scope)
            scope.followCaret(input, below)
    }

    function enter() {
        const scope = coordinator()
        if (scope && !scope.focusBeside(input, true, false))
            scope.submitRequested()
    }
}
