import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Window
import "../widgets"

Window {
    id: sheet
    objectName: "shareSheet"

    required property QtObject viewModel

    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    width: 320
    height: content.implicitHeight + 32
    title: viewModel.subject
    color: "#FFFFFF"

    onClosing: viewModel.dismiss()

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        PlainLabel {
            objectName: "shareSheetSubject"
            Layout.fillWidth: true
            visible: text.length > 0
            text: sheet.viewModel.subject
            font.bold: true
            wrapMode: Text.Wrap
        }

        PlainLabel {
            objectName: "shareSheetText"
            Layout.fillWidth: true
            visible: !sheet.viewModel.hasFiles
            text: sheet.viewModel.text
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
        }

        Repeater {
            model: sheet.viewModel.fileNames

            RowLayout {
                required property string modelData
                required property int index
                Layout.fillWidth: true

                PlainLabel {
                    Layout.fillWidth: true
                    text: modelData
                    elide: Text.ElideMiddle
                }

                Button {
                    objectName: "shareSheetOpen" + index
                    text: sheet.viewModel.texts.shareSheetOpen
                    onClicked: sheet.viewModel.openFile(index)
                }
            }
        }

        PlainLabel {
            objectName: "shareSheetFailure"
            Layout.fillWidth: true
            visible: text.length > 0
            text: sheet.viewModel.failure
            color: "#B3261E"
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "shareSheetCopy"
                Layout.fillWidth: true
                text: sheet.viewModel.texts.shareSheetCopy
                onClicked: sheet.viewModel.copyToClipboard()
            }

            Button {
                objectName: "shareSheetSave"
                Layout.fillWidth: true
                visible: sheet.viewModel.hasFiles
                text: sheet.viewModel.texts.save
                onClicked: folderDialog.open()
            }

            Button {
                objectName: "shareSheetClose"
                Layout.fillWidth: true
                text: sheet.viewModel.texts.closeButton
                onClicked: sheet.viewModel.dismiss()
            }
        }
    }

    FolderDialog {
        id: folderDialog
        objectName: "shareSheetFolderDialog"
        currentFolder: sheet.viewModel.startFolder
        onAccepted: sheet.viewModel.saveToFolder(selectedFolder)
    }
}
