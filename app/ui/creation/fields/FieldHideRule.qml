import QtQuick
import Tivora.Creation

// Hides a field while its rule says so, asking the rule with the watched control's latest value
// (no value before its first change), and disables the field's own control meanwhile.
QtObject {
    id: root

    property FormControl control
    property FormControl watchedControl
    // function(value) → true to hide; an answer of nothing counts as false.
    property var hideRule
    property bool watchedHasChanged: false

    readonly property bool hidden: {
        if (!watchedControl || typeof hideRule !== "function")
            return false
        const value = watchedHasChanged && watchedControl.hasValue ? watchedControl.text : undefined
        return hideRule(value) === true
    }

    onHiddenChanged: apply()
    Component.onCompleted: apply()

    function apply() {
        if (control)
            control.enabled = !hidden
    }

    property Connections watcher: Connections {
        target: root.watchedControl
        function onValueChanged() { root.watchedHasChanged = true }
    }
}
