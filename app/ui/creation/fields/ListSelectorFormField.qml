import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.L10n
import "../../widgets"

// A choice among options on a wheel: the input shows the chosen option's label; "Done" (or Enter)
// writes the option at the wheel into the control, any other close changes nothing.
Column {
    id: root

    property FormControl control
    property string label
    property bool required: false
    property var values: []
    property var labels: []
    property string hint
    property var messages: ({})
    property FormControl watchedControl
    property var hideRule

    // The label of the current value: the field's own display value.
    property string displayText: ""
    property int position: 0
    readonly property alias popup: popup
    // The picker holds the keys while open; closed by Enter or Escape, it hands the focus back to
    // the field, so that Tab goes on through the form.
    property bool closedByKey: false
    readonly property Item input: input

    spacing: 0
    visible: !hiding.hidden
    height: visible ? implicitHeight : 0

    Component.onCompleted: {
        if (control && displayText === "") {
            const index = values.indexOf(control.text)
            if (control.hasValue && index >= 0)
                displayText = labels[index]
        }
    }

    function openPicker(byKey) {
        const index = control && control.hasValue ? values.indexOf(control.text) : -1
        position = Math.max(index, 0)
        closedByKey = false
        popup.open()
        wheelKeys.start(byKey)
    }

    function step(delta) {
        const next = Math.max(0, Math.min(values.length - 1, wheel.currentIndex + delta))
        wheel.currentIndex = next
        position = next
    }

    // A tap takes the focus from the field, Enter leaves it there.
    function confirm(byKey) {
        if (control && values.length > 0) {
            control.setText(values[position])
            displayText = labels[position]
        }
        closedByKey = byKey
        popup.close()
    }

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
        height: 48

        FieldDecoration {
            anchors.fill: parent
            focused: input.activeFocus
        }

        TextField {
            id: input
            objectName: "formFieldInput"
            width: parent.width - 40
            height: parent.height
            leftPadding: 12
            background: null
            readOnly: true
            cursorDelegate: Item {}
            text: root.displayText
            placeholderText: root.hint
            placeholderTextColor: Theme.inverseSurface
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            Keys.onTabPressed: keys.tab(true)
            Keys.onBacktabPressed: keys.tab(false)
            Keys.onReturnPressed: keys.enter()
            Keys.onEnterPressed: keys.enter()
            Keys.onPressed: event => {
                if (!popup.visible && keys.opensPicker(event)) {
                    event.accepted = true
                    root.openPicker(true)
                }
            }
            onActiveFocusChanged: {
                if (!activeFocus && !popup.visible && root.control)
                    root.control.markAsTouched()
            }
            TapHandler { onTapped: root.openPicker(false) }
        }

        Image {
            objectName: "listSelectorDropdown"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: "image://icon/creation/e805/" + Theme.primary.toString().substring(1)
            TapHandler { onTapped: root.openPicker(false) }
        }
    }

    FieldKeys {
        id: keys
        input: input
    }

    ReactiveErrorValidation {
        width: root.width
        control: root.control
        messages: root.messages
    }

    BottomPickerPopup {
        id: popup
        objectName: "listSelectorPopup"
        field: root
        onOpened: {
            wheel.currentIndex = root.position
            wheel.positionViewAtIndex(root.position, Tumbler.Center)
        }
        onClosed: {
            if (root.closedByKey)
                Qt.callLater(() => input.forceActiveFocus())
            else
                input.focus = false
        }
        header: [
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Repeater {
                    model: [{ name: "listSelectorNext", turn: 270, delta: 1 }, { name: "listSelectorPrevious", turn: 90, delta: -1 }]
                    AbstractButton {
                        required property var modelData
                        objectName: modelData.name
                        width: 32
                        height: 32
                        focusPolicy: Qt.NoFocus
                        onClicked: root.step(modelData.delta)
                        contentItem: Image {
                            sourceSize: Qt.size(24, 24)
                            fillMode: Image.Pad
                            rotation: modelData.turn
                            source: "image://icon/creation/e807/" + Theme.secondary.toString().substring(1)
                        }
                    }
                }
            },
            AbstractButton {
                objectName: "listSelectorDone"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                padding: 4
                onClicked: root.confirm(false)
                contentItem: Text {
                    text: S.current.purchasesRestoredSuccessfullyButton
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }
            }
        ]
        WheelKeys {
            id: wheelKeys
            wheels: [wheel]
            ready: popup.opened
            onConfirmed: root.confirm(true)
            onDismissed: {
                root.closedByKey = true
                popup.close()
            }
        }
        WheelColumn {
            id: wheel
            objectName: "listSelectorWheel"
            anchors.centerIn: parent
            width: parent.width
            model: root.labels
            onCurrentIndexChanged: {
                if (popup.opened)
                    root.position = currentIndex
            }
        }
    }
}
