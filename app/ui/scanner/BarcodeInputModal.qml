import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The manual entry sheet: the user types the digits of a retail barcode.
Rectangle {
    id: root
    objectName: "barcodeInputModal"

    required property QtObject viewModel
    signal closeRequested()

    color: Theme.background

    function pasteIntoField() {
        root.viewModel.paste()
        codeField.cursorPosition = codeField.length
    }

    // Ctrl+V puts in what the paste control would, at the caret.
    function pasteAtCaret() {
        const start = codeField.selectionStart
        const pasted = root.viewModel.pastedText()
        codeField.remove(start, codeField.selectionEnd)
        codeField.insert(start, pasted)
        root.viewModel.text = codeField.text
        codeField.cursorPosition = Math.min(start + pasted.length, codeField.length)
    }

    // A tap outside the field takes its focus away.
    MouseArea {
        anchors.fill: parent
        onClicked: codeField.focus = false
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.ScanScreenButtonManual
        leading: CommonAppBarAction {
            objectName: "barcodeInputBack"
            icon: "glyphs/e804"
            onTapped: root.closeRequested()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: appBar.height + 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
        spacing: 0

        CommonDialogBox {
            objectName: "barcodeInputCard"
            Layout.fillWidth: true
            icon: "scanner/barcode"

            extraContent: Column {
                width: parent.width
                spacing: 8

                Text {
                    objectName: "barcodeInputLabel"
                    width: parent.width
                    text: S.current.mainScreenModalLabel
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }

                TextField {
                    id: codeField
                    objectName: "barcodeInputField"
                    width: parent.width
                    padding: 20
                    rightPadding: pasteControl.width + 28
                    placeholderText: S.current.mainScreenModalPlaceholder
                    placeholderTextColor: Theme.hint
                    inputMethodHints: Qt.ImhDigitsOnly
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    text: root.viewModel.text
                    onTextEdited: root.viewModel.text = text
                    onAccepted: searchButton.press()
                    Keys.onPressed: event => {
                        if (event.matches(StandardKey.Paste)) {
                            event.accepted = true
                            root.pasteAtCaret()
                        }
                    }
                    // Tab goes round the field, the paste control and "Search".
                    KeyNavigation.tab: pasteControl
                    KeyNavigation.backtab: searchButton

                    background: Rectangle {
                        radius: 8
                        color: Theme.surface
                        border.width: 1
                        border.color: codeField.activeFocus ? Theme.primary : Theme.inputBorder
                    }

                    Row {
                        id: pasteControl
                        objectName: "barcodeInputPaste"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        readonly property color tint: root.viewModel.pasteEnabled ? Theme.primary : Theme.hint

                        KeyNavigation.tab: searchButton
                        KeyNavigation.backtab: codeField
                        Keys.onReturnPressed: root.pasteIntoField()
                        Keys.onEnterPressed: root.pasteIntoField()
                        Keys.onSpacePressed: root.pasteIntoField()

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: S.current.pasteWriteCode
                            textFormat: Text.PlainText
                            color: pasteControl.tint
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                        }
                        CommonIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "scanner/paste"
                            size: 21
                            tint: pasteControl.tint
                        }

                        TapHandler {
                            onTapped: root.pasteIntoField()
                        }
                    }
                    KeyFocusFrame {
                        objectName: "barcodeInputPasteFocus"
                        control: pasteControl
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        CommonButton {
            id: searchButton
            objectName: "barcodeInputSearch"
            Layout.fillWidth: true
            label: S.current.mainScreenModalSearchButton
            onClicked: root.viewModel.submit()
            KeyNavigation.tab: codeField
            KeyNavigation.backtab: pasteControl
        }
    }

    Component.onCompleted: {
        root.viewModel.checkClipboard()
        // Digits typed as the sheet opens go into the field, and Enter then searches.
        codeField.forceActiveFocus()
    }
}
