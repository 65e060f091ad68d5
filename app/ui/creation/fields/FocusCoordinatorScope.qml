import QtQuick

// Keeps at most one creation field focused (Qt's own focus does) and takes the focus from the
// fields when the user starts dragging the form; a wheel scroll keeps it. Tab and Enter in a
// field move the focus through the fields in the order they are laid out, and Tab past the last
// (or Shift+Tab before the first) on to the screen's other controls; the form follows the caret
// of the field typed in.
FocusScope {
    id: root

    property Flickable flickable
    // The input whose caret the form follows, again when the form's height changes under it (a
    // growing field lays out after its caret moved).
    property Item followed: null
    property Item followedBelow: null

    // Enter in the last field.
    signal submitRequested()

    function unfocusAll() {
        const focused = root.Window.activeFocusItem
        if (focused)
            focused.focus = false
    }

    // The shown inputs of the fields, top to bottom and, in a row, from its start.
    function fieldInputs() {
        const found = []
        const visit = item => {
            if (!item.visible || !item.enabled)
                return
            if (item.objectName === "formFieldInput")
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(root)
        return found
    }

    // Focuses the input after (or before) `from`, going round from the other end when `around`
    // is set; false when there is none to go to.
    function focusBeside(from, forward, around) {
        const inputs = fieldInputs()
        const at = inputs.indexOf(from)
        if (at < 0)
            return false
        let next = at + (forward ? 1 : -1)
        if (next < 0 || next >= inputs.length) {
            if (!around)
                return false
            next = (next + inputs.length) % inputs.length
        }
        inputs[next].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }

    // Moves the focus from the input to the next control of the window outside the form, or round
    // the fields when the form holds the window's only controls.
    function leave(from, forward) {
        const inside = item => {
            for (let up = item; up; up = up.parent) {
                if (up === root)
                    return true
            }
            return false
        }
        let next = from.nextItemInFocusChain(forward)
        while (next && next !== from && inside(next))
            next = next.nextItemInFocusChain(forward)
        if (!next || next === from)
            focusBeside(from, forward, true)
        else
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // After a refused submission the keys go to the first field that shows an error, in sight;
    // to the first field when none does (an error of the form as a whole).
    function focusFirstError() {
        const inputs = fieldInputs()
        const wrong = inputs.find(input => {
            const field = fieldOf(input)
            return field && field.control && field.control.showErrors
        })
        const target = wrong || inputs[0]
        if (!target)
            return
        target.forceActiveFocus(Qt.OtherFocusReason)
        reveal(target)
    }

    // The field that shows the input: the item whose `input` it is.
    function fieldOf(input) {
        for (let up = input.parent; up && up !== root; up = up.parent) {
            if (up.input === input)
                return up
        }
        return null
    }

    // Scrolls the form just enough to show the input's caret with its whole field, from the label
    // to the line under the box. A field taller than the form shows its caret's line and, of the
    // field around it, the end nearer the caret when that fits with it.
    function reveal(input) {
        if (!flickable)
            return
        const content = flickable.contentItem
        let box = input
        for (let up = input.parent; up && up !== root; up = up.parent) {
            if (up.clip)
                box = up
        }
        const field = fieldOf(input) || box
        const top = field.mapToItem(content, 0, 0).y
        const bottom = field.mapToItem(content, 0, field.height).y
        const height = flickable.height
        if (bottom - top <= height) {
            showSpan(top, bottom)
            return
        }
        const caret = input.mapToItem(content, input.cursorRectangle)
        // The positions of the form that show the caret and nothing beyond the field.
        const lowest = Math.max(top, caret.y + caret.height - height)
        const highest = Math.min(caret.y, bottom - height)
        const withTop = lowest === top
        const withBottom = highest === bottom - height
        let y = Math.max(lowest, Math.min(highest, flickable.contentY))
        if (withTop !== withBottom)
            y = withTop ? top : bottom - height
        const furthest = Math.max(0, flickable.contentHeight - height)
        flickable.contentY = Math.max(0, Math.min(furthest, y))
    }

    // Scrolls the form just enough to show the caret of `input`, and the item `below` it too when
    // both fit in the form's height.
    function followCaret(input, below) {
        followed = input
        followedBelow = below
        if (!flickable)
            return
        const content = flickable.contentItem
        const caret = input.mapToItem(content, input.cursorRectangle)
        const end = below.mapToItem(content, 0, below.height).y
        showSpan(caret.y, end - caret.y <= flickable.height ? end : caret.y + caret.height)
    }

    // Scrolls the form just enough to show its content from `top` to `bottom`.
    function showSpan(top, bottom) {
        const furthest = Math.max(0, flickable.contentHeight - flickable.height)
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(furthest, bottom - flickable.height)
    }

    // A field that the keys reach shows itself, whichever control they came from.
    readonly property Item keysItem: Window.activeFocusItem
    onKeysItemChanged: {
        const input = keysItem
        if (input && input.objectName === "formFieldInput" && fieldInputs().indexOf(input) >= 0)
            Qt.callLater(() => {
                if (input.activeFocus && (input.focusReason === Qt.TabFocusReason || input.focusReason === Qt.BacktabFocusReason))
                    reveal(input)
            })
    }

    Connections {
        target: root.flickable
        function onContentHeightChanged() {
            if (root.followed && root.followed.activeFocus)
                root.followCaret(root.followed, root.followedBelow)
        }
        function onDraggingChanged() {
            if (root.flickable.dragging)
                root.unfocusAll()
        }
    }
}
