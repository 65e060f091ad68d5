import QtQuick
import QtQuick.Controls
import Tivora.Theme
import "../widgets"

// The share sheet at the bottom of the app window, like the app's other sheets: the shared text
// or the files, and copy, save and close. Shared text comes from outside: shown as plain text.
// However many files there are, the sheet fits in the window: their list scrolls, and the
// actions stay below it. From the keyboard the file list is one stop, whose current file Enter
// opens. It opens with the keys on its first row: the first file, or Copy for a text.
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
        keysOnFirstRow: true
        // The file list fills in once the sheet is open: the sheet grows with it.
        height: implicitHeight
        // A modal pop-up takes the mouse wheel's turns meant for a pop-up opened over it: under
        // the save dialog, which covers the window, the sheet stops being modal.
        modal: !saveDialog.visible

        PlainLabel {
            id: shareText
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

        CommonKeyList {
            id: fileList
            objectName: "shareSheetFiles"
            readonly property real rowHeight: 44
            // The window less a strip of the page above the sheet and everything else in it.
            readonly property real room: sheet.parent ? sheet.parent.height - 48 - sheet.frameHeight
                                                        - (shareText.visible ? shareText.height : 0)
                                                        - (failureText.visible ? failureText.height : 0)
                                                        - (savedRow.visible ? savedRow.height : 0)
                                                        - copyRow.height - (saveRow.visible ? saveRow.height : 0)
                                                        - closeRow.height
                                                      : rowHeight
            width: parent.width
            height: Math.min(count * rowHeight, Math.max(rowHeight, room))
            visible: count > 0
            clip: true
            interactive: count * rowHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            model: root.viewModel.fileNames
            onRowTaken: index => root.viewModel.openFile(index)

            delegate: Item {
                required property string modelData
                required property int index
                objectName: "shareSheetFile" + index
                width: ListView.view ? ListView.view.width : 0
                height: fileList.rowHeight

                KeyListRowFrame {}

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
                    // The row takes the keys for it.
                    activeFocusOnTab: false
                    buttonType: "outlined"
                    label: root.viewModel.texts.shareSheetOpen
                    onClicked: root.viewModel.openFile(index)
                }
            }
        }

        Text {
            id: failureText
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

        // Where the files went: the file's path, or the folder's for several files; a long path
        // keeps its start and its end.
        Item {
            id: savedRow
            width: parent.width
            height: savedIcon.height + 8
            visible: root.viewModel.saved.length > 0

            CommonIcon {
                id: savedIcon
                x: 16
                name: "check"
                tint: Theme.primary
            }
            PlainLabel {
                objectName: "shareSheetSaved"
                anchors.left: savedIcon.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: savedIcon.verticalCenter
                text: root.viewModel.saved
                elide: Text.ElideMiddle
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }

        CommonRowActionsBottomModalButton {
            id: copyRow
            objectName: "shareSheetCopy"
            width: parent.width
            icon: "result/copy"
            label: root.viewModel.texts.shareSheetCopy
            onTapped: root.viewModel.copyToClipboard()
        }
        CommonRowActionsBottomModalButton {
            id: saveRow
            objectName: "shareSheetSave"
            visible: root.viewModel.hasFiles
            width: parent.width
            icon: "export"
            label: root.viewModel.texts.save
            onTapped: saveDialog.open()
        }
        CommonRowActionsBottomModalButton {
            id: closeRow
            objectName: "shareSheetClose"
            width: parent.width
            icon: "close"
            label: root.viewModel.texts.closeButton
            onTapped: sheet.close()
        }

        onClosed: root.viewModel.sheetClosed()
    }

    SaveDialog {
        id: saveDialog
        viewModel: root.viewModel
    }
}
