import QtQuick
import Tivora.Theme

// One round number field of the row editor, 36 × 36, with centred bold digits.
Rectangle {
    id: root

    required property var rows
    required property int row
    required property int field
    // Where Tab goes instead of the next number: a row's "×"; and, for Shift+Tab, a function
    // that answers the one before, found as the key is pressed since rows come and go.
    property Item keysAfter: null
    property var keysBefore: null

    readonly property string borderKind: { rows.revision; return rows.border(row, field) }

    objectName: "lotteryField_" + row + "_" + field
    width: 36
    height: 36
    radius: 18
    color: Theme.background
    border.width: borderKind === "outline" ? 1 : 2
    border.color: borderKind === "error" ? Theme.error : borderKind === "primary" ? Theme.primary : Theme.outline

    TextInput {
        id: input
        objectName: "lotteryInput_" + root.row + "_" + root.field
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        text: { root.rows.revision; return root.rows.text(root.row, root.field) }
        enabled: root.rows.editable
        maximumLength: 2
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Bold
        onTextEdited: root.rows.edit(root.row, root.field, text)
        Keys.onTabPressed: {
            if (!root.visible)
                root.keysToTheShownPage(true)
            else if (root.keysAfter && root.keysAfter.enabled)
                root.keysAfter.forceActiveFocus(Qt.TabFocusReason)
            else
                root.rows.tab(root.row, root.field, true)
        }
        Keys.onBacktabPressed: {
            const before = root.keysBefore ? root.keysBefore() : null
            if (!root.visible)
                root.keysToTheShownPage(false)
            else if (before && before.enabled)
                before.forceActiveFocus(Qt.BacktabFocusReason)
            else
                root.rows.tab(root.row, root.field, false)
        }
        Keys.onReturnPressed: root.rows.enter(root.row, root.field)
        Keys.onEnterPressed: root.rows.enter(root.row, root.field)
        onActiveFocusChanged: root.rows.setFocused(root.row, root.field, activeFocus)
    }

    // With the form beneath another page the keys stay here for its return; Tab meanwhile goes on
    // to the controls shown, as it does from any other control.
    function keysToTheShownPage(forward) {
        const next = input.nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    Connections {
        target: root.rows
        function onFocusRequested(row, field, selectDigits) {
            if (row === root.row && field === root.field) {
                input.forceActiveFocus()
                if (selectDigits)
                    input.selectAll()
            } else if (row < 0 && input.activeFocus) {
                input.focus = false
            }
        }
    }
}
