import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.L10n
import Tivora.Widgets

// An international phone number: a country button (flag and calling code) opening the country
// sheet, as Alt+Down in the number does, then the national number in digits. An empty number
// starts in the device's country once; a country the user picked is kept. Keys type digits only;
// a paste keeps its digits, and one that replaces the whole number picks the country of its
// leading calling code.
Column {
    id: root

    property FormControl control
    property string label
    property bool required: false
    property string hint
    property var messages: ({})

    readonly property bool hasFocus: number.activeFocus
    readonly property Item input: number
    readonly property bool phoneNumbersAvailable: FieldTexts.phoneNumbersAvailable()

    function paste(text) {
        if (root.control)
            number.cursorPosition = root.control.pastePhone(text, number.selectionStart, number.selectionEnd,
                                                            number.maximumLength)
    }

    spacing: 0

    Component.onCompleted: {
        if (control)
            control.adoptStartCountry(FieldTexts.deviceCountry())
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
            focused: number.activeFocus
            showingErrors: root.control !== null && root.control.showErrors
        }

        AbstractButton {
            id: countryButton
            objectName: "phoneCountryButton"
            x: 12
            width: countryRow.implicitWidth
            height: parent.height
            onClicked: sheet.open()
            contentItem: Row {
                id: countryRow
                spacing: 8
                CountryFlag {
                    anchors.verticalCenter: parent.verticalCenter
                    code: root.control ? root.control.phoneCountry : ""
                    source: root.control ? FieldTexts.flagSource(root.control.phoneCountry) : ""
                    size: 24
                }
                Text {
                    objectName: "phoneCallingCode"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.control ? FieldTexts.callingCode(root.control.phoneCountry) : ""
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }
            }
        }

        TextField {
            id: number
            objectName: "formFieldInput"
            x: countryButton.x + countryButton.width
            width: parent.width - x
            height: parent.height
            leftPadding: 12
            rightPadding: 12
            background: null
            text: root.control ? root.control.phoneNumber : ""
            placeholderText: root.hint
            placeholderTextColor: Theme.inverseSurface
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            inputMethodHints: Qt.ImhDialableCharactersOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            // Digits only: each takes one UTF-16 unit, as the input counts.
            maximumLength: TextEntry.capacity(root.control ? root.control.maxLength : 0)
            selectByMouse: activeFocus
            cursorDelegate: Rectangle {
                width: 1.5
                color: Theme.surfaceDim
                visible: number.activeFocus && number.cursorVisible
            }
            Keys.onTabPressed: keys.tab(true)
            Keys.onBacktabPressed: keys.tab(false)
            Keys.onReturnPressed: keys.enter()
            Keys.onEnterPressed: keys.enter()
            Keys.onPressed: event => {
                if (event.matches(StandardKey.Paste)) {
                    event.accepted = true
                    root.paste(TextEntry.clipboardText())
                } else if (!sheet.visible && keys.opensList(event)) {
                    event.accepted = true
                    sheet.open()
                }
            }
            onTextEdited: {
                if (root.control)
                    root.control.setPhone(root.control.phoneCountry, text)
            }
            onActiveFocusChanged: {
                if (!activeFocus && !sheet.visible && root.control)
                    root.control.markAsTouched()
            }

            // The middle button pastes the desktop's selection where it is pressed, by the same rule.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.MiddleButton
                onClicked: mouse => {
                    number.forceActiveFocus()
                    number.cursorPosition = number.positionAt(mouse.x, mouse.y)
                    root.paste(TextEntry.selectionText())
                }
            }
        }
    }

    FieldKeys {
        id: keys
        input: number
    }

    ReactiveErrorValidation {
        width: root.width
        visible: root.phoneNumbersAvailable
        control: root.control
        messages: root.messages
    }

    // Without the numbering plans no number can be checked: the line under the field says so.
    Text {
        objectName: "phoneNumbersUnavailable"
        width: root.width
        visible: !root.phoneNumbersAvailable
        bottomPadding: 8
        text: S.current.featureNotAvailable
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }

    CountryPickerSheet {
        id: sheet
        onPicked: code => {
            if (root.control)
                root.control.setPhone(code, root.control.phoneNumber)
        }
    }
}
