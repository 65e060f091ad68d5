import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Tivora.Theme
import "../widgets"

// The share sheet at the bottom of the app window, like the app's other sheets: the shared text
// or the files, and copy, save and close. Shared text comes from outside: shown as plain text.
Item {
    id: root

    required property QtObject viewModel

    function open() { sheet.open() }

    Connections {
        target: root.viewModel
        function onCloseRequested() { sheet.close() }
    }

    CommonRowActionsBottomModal {
        id: sheet
        objectName: "shareSheet"
        title: root.viewModel.subject

        PlainLabel {
            objectName: "shareSheetText"
            x: 16
            width: parent.width - 32
            bottomPadding: 12
            visible: !root.viewModel.hasFiles
            text: root.viewModel.text
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }

        Repeater {
            model: root.viewModel.fileNames

            Item {
                required property string modelData
                required property int index
                width: parent.width
                height: 44

                PlainLabel {
                    anchors.left: parent.left
                    anchors.leftMargin: 28
                    anchors.right: openButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    elide: Text.ElideMiddle
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }

                CommonButton {
                    id: openButton
                    objectName: "shareSheetOpen" + index
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    buttonType: "outlined"
                    label: root.viewModel.texts.shareSheetOpen
                    onClicked: root.viewModel.openFile(index)
                }
            }
        }

        Text {
            objectName: "shareSheetFailure"
            x: 16
            width: parent.width - 32
            bottomPadding: 8
            visible: text.length > 0
            text: root.viewModel.failure
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }

        CommonRowActionsBottomModalButton {
            objectName: "shareSheetCopy"
            width: parent.width
            icon: "result/copy"
            label: root.viewModel.texts.shareSheetCopy
            onTapped: root.viewModel.copyToClipboard()
        }
        CommonRowActionsBottomModalButton {
            objectName: "shareSheetSave"
            visible: root.viewModel.hasFiles
            width: parent.width
            icon: "export"
            label: root.viewModel.texts.save
            onTapped: folderDialog.open()
        }
        CommonRowActionsBottomModalButton {
            objectName: "shareSheetClose"
            width: parent.width
            icon: "close"
            label: root.viewModel.texts.closeButton
            onTapped: sheet.close()
        }

        onClosed: root.viewModel.sheetClosed()
    }

    FolderDialog {
        id: folderDialog
        objectName: "shareSheetFolderDialog"
        // The sheet is placed in the window after it is made.
        parentWindow: root.Window.window
        currentFolder: root.viewModel.startFolder
        onAccepted: root.viewModel.saveToFolder(selectedFolder)
    }
}
