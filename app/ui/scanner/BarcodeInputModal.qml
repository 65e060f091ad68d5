import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tivora.L10n
import Tivora.Theme

// The manual entry sheet: the user types the digits of a retail barcode.
Page {
    id: root
    objectName: "barcodeInputModal"

    required property QtObject viewModel
    signal closeRequested()

    // The controls draw with the app's light or dark colours.
    palette.window: Theme.background
    palette.windowText: Theme.text
    palette.base: Theme.surface
    palette.text: Theme.text
    palette.button: Theme.surfaceContainer
    palette.buttonText: Theme.text
    palette.highlight: Theme.primary
    palette.highlightedText: Theme.onPrimary
    palette.mid: Theme.outline
    palette.placeholderText: Theme.hint

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "barcodeInputBack"
                icon.source: "qrc:/assets/icons/scanner/back.svg"
                icon.color: Theme.text
                onClicked: root.closeRequested()
            }
            Label {
                text: S.current.ScanScreenButtonManual
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }

    // A tap outside the field takes its focus away.
    MouseArea {
        anchors.fill: parent
        onClicked: codeField.focus = false
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        Rectangle {
            objectName: "barcodeInputCard"
            Layout.fillWidth: true
            implicitHeight: cardContent.implicitHeight + 48
            radius: 16
            color: root.palette.base
            border.color: root.palette.mid

            ColumnLayout {
                id: cardContent
                anchors.fill: parent
                anchors.margins: 24
                spacing: 0

                Image {
                    source: "image://icon/scanner/barcode/" + Theme.text.toString().substring(1)
                    sourceSize: Qt.size(48, 48)
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 16
                }
                Label {
                    objectName: "barcodeInputLabel"
                    text: S.current.mainScreenModalLabel
                    Layout.fillWidth: true
                }
                TextField {
                    id: codeField
                    objectName: "barcodeInputField"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    placeholderText: S.current.mainScreenModalPlaceholder
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.viewModel.text
                    onTextEdited: root.viewModel.text = text
                    rightPadding: pasteControl.width + 12

                    Row {
                        id: pasteControl
                        objectName: "barcodeInputPaste"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        Label {
                            text: S.current.pasteWriteCode
                            color: root.viewModel.pasteEnabled ? root.palette.highlight : root.palette.mid
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Image {
                            source: "image://icon/scanner/paste/" + Theme.text.toString().substring(1)
                            sourceSize: Qt.size(21, 21)
                            opacity: root.viewModel.pasteEnabled ? 1 : 0.4
                        }

                        TapHandler {
                            onTapped: {
                                root.viewModel.paste()
                                codeField.cursorPosition = codeField.length
                            }
                        }
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        Button {
            objectName: "barcodeInputSearch"
            text: S.current.mainScreenModalSearchButton
            highlighted: true
            Layout.fillWidth: true
            onClicked: root.viewModel.submit()
        }
    }

    Rectangle {
        id: invalidCodeToast
        objectName: "invalidCodeToast"
        visible: false
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 16
        width: parent.width - 32
        height: toastText.implicitHeight + 24
        radius: 8
        color: "#D32F2F"

        Label {
            id: toastText
            anchors.centerIn: parent
            text: S.current.ToastInvalidCode
            color: "white"
        }

        Timer {
            id: toastTimer
            interval: 3000
            onTriggered: invalidCodeToast.visible = false
        }
    }

    Connections {
        target: root.viewModel
        function onInvalidCode() {
            invalidCodeToast.visible = true
            toastTimer.restart()
        }
    }

    Component.onCompleted: root.viewModel.checkClipboard()
}
