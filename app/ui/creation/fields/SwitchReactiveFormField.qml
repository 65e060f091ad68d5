import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.L10n

// A yes/no control in an outlined box: label, "Yes" or "No", and a toggle.
Column {
    id: root

    property FormControl control
    property string label
    property var messages: ({})
    property FormControl watchedControl
    property var hideRule

    readonly property bool checked: control !== null && control.checked
    readonly property Item input: toggle

    spacing: 0
    visible: !hiding.hidden
    height: visible ? implicitHeight : 0

    FieldHideRule {
        id: hiding
        control: root.control
        watchedControl: root.watchedControl
        hideRule: root.hideRule
    }

    Rectangle {
        width: root.width
        height: row.implicitHeight + 32
        radius: 8
        color: "transparent"
        // Focused, it is outlined as a focused input is.
        border.width: toggle.activeFocus ? 2 : 1
        border.color: toggle.activeFocus ? Theme.primary : Theme.scrim

        Row {
            id: row
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            Text {
                width: row.width - answer.width - toggle.width - 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.surfaceDim
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }

            Text {
                id: answer
                objectName: "switchAnswer"
                anchors.verticalCenter: parent.verticalCenter
                text: root.checked ? S.current.qrCreationHiddenYes : S.current.qrCreationHiddenNo
                textFormat: Text.PlainText
                color: root.checked ? Theme.primary : Theme.surfaceDim
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }

            Switch {
                id: toggle
                // Tab reaches it among the form's inputs, Space toggles it, Enter goes on; a click
                // leaves the focus where it was.
                objectName: "formFieldInput"
                focusPolicy: Qt.TabFocus
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 32
                padding: 0
                checked: root.checked
                onToggled: {
                    if (root.control)
                        root.control.setChecked(checked)
                }
                Keys.onTabPressed: keys.tab(true)
                Keys.onBacktabPressed: keys.tab(false)
                Keys.onReturnPressed: keys.enter()
                Keys.onEnterPressed: keys.enter()
                indicator: Rectangle {
                    width: 52
                    height: 32
                    radius: 16
                    color: toggle.checked ? Theme.primary : Theme.scrim
                    Rectangle {
                        x: toggle.checked ? parent.width - width - 4 : 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        radius: 12
                        color: "white"
                        Behavior on x { NumberAnimation { duration: 120 } }
                    }
                }
            }
        }
    }

    FieldKeys {
        id: keys
        input: toggle
    }

    ReactiveErrorValidation {
        width: root.width
        control: root.control
        messages: root.messages
    }
}
