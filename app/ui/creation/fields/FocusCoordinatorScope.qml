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
        reveal(inputs[next])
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

    // Scrolls the form just enough to show the whole input, or the box that clips it, with the
    // label of its field above it.
    function reveal(input) {
        if (!flickable)
            return
        let item = input
        let field = null
        for (let up = input.parent; up && up !== root; up = up.parent) {
            if (up.clip)
                item = up
            if (!field && up.input === input)
                field = up
        }
        showSpan((field || item).mapToItem(flickable.contentItem, 0, 0).y,
                 item.mapToItem(flickable.contentItem, 0, item.height).y)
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

    // Tab from a control outside the form into one of its fields shows that field.
    onActiveFocusChanged: {
        const focused = root.Window.activeFocusItem
        if (activeFocus && focused && focused.objectName === "formFieldInput")
            reveal(focused)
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
