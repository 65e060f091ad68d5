import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// Where the share sheet saves, over the whole app window: the folder shown with its contents, its
// sub-folders to go into and the way up, and the file's name when one file is saved. "Save"
// saves into the folder shown; when nothing could be saved, the dialog says why and stays. It
// opens with the name in the keys, so that Enter saves; with several files, the folder list
// takes them.
Dialog {
    id: dialog
    objectName: "shareSheetSaveDialog"

    required property QtObject viewModel
    readonly property var texts: viewModel.texts
    property url currentFolder
    // Empty when several files are saved: they keep their names.
    readonly property string fileName: viewModel.saveName
    // Why the last "Save" saved nothing.
    property string failure

    function save() {
        failure = viewModel.saveToFolder(currentFolder, nameField.text)
        if (failure.length === 0)
            accept()
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    background: Rectangle { color: Theme.background }

    header: Column {
        Text {
            objectName: "saveDialogTitle"
            x: 16
            width: parent.width - 32
            topPadding: 16
            text: dialog.texts.saveAs
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }

    // Files are shown so that a name already there can be seen; only folders are gone into.
    contentItem: ColumnLayout {
        spacing: 0

        FolderPathBar {
            Layout.fillWidth: true
            namePrefix: "saveDialog"
            folder: dialog.currentFolder
            onFolderChosen: folder => dialog.currentFolder = folder
        }

        CommonKeyList {
            id: list
            objectName: "saveDialogList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            model: FolderListModel {
                folder: dialog.currentFolder
                showDirsFirst: true
                showDotAndDotDot: false
                showHidden: false
                sortCaseSensitive: false
            }
            onRowTaken: {
                if (list.currentItem.fileIsDir)
                    dialog.currentFolder = list.currentItem.fileUrl
            }

            delegate: Item {
                id: row
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                required property int index

                objectName: "saveDialogItem_" + index
                width: ListView.view ? ListView.view.width : 0
                height: 52

                KeyListRowFrame {}

                CommonIcon {
                    id: kind
                    opacity: row.fileIsDir ? 1 : 0.5
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.fileIsDir ? "chevron_right" : ""
                    tint: Theme.onSurfaceVariant
                }
                PlainLabel {
                    anchors.left: kind.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: row.fileIsDir ? 1 : 0.5
                    text: row.fileName
                    elide: Text.ElideMiddle
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }
                TapHandler {
                    enabled: row.fileIsDir
                    onTapped: {
                        list.currentIndex = row.index
                        dialog.currentFolder = row.fileUrl
                    }
                }
            }
        }
    }

    footer: ColumnLayout {
        spacing: 8

        Text {
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.fillWidth: true
            visible: dialog.fileName.length > 0
            text: dialog.texts.fileName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.onSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        CommonTextField {
            id: nameField
            objectName: "saveDialogName"
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.fillWidth: true
            visible: dialog.fileName.length > 0
            text: dialog.fileName
            onEdited: dialog.failure = ""
            onSubmitted: saveButton.press()
        }
        Text {
            objectName: "saveDialogFailure"
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.fillWidth: true
            visible: dialog.failure.length > 0
            text: dialog.failure
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.error
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        RowLayout {
            spacing: 16

            Item { Layout.fillWidth: true }
            CommonButton {
                objectName: "saveDialogCancel"
                Layout.bottomMargin: 16
                Layout.topMargin: 8
                buttonType: "outlined"
                label: dialog.texts.cancelButton
                onClicked: dialog.reject()
            }
            CommonButton {
                id: saveButton
                objectName: "saveDialogSave"
                Layout.bottomMargin: 16
                Layout.topMargin: 8
                Layout.rightMargin: 16
                enabled: dialog.fileName.length === 0 || nameField.text.trim().length > 0
                opacity: enabled ? 1 : 0.5
                label: dialog.texts.save
                onClicked: dialog.save()
            }
        }
    }

    onCurrentFolderChanged: failure = ""
    onAboutToShow: {
        currentFolder = viewModel.startFolder()
        nameField.text = fileName
        failure = ""
    }
    onOpened: {
        OverlayPopups.opened(dialog)
        if (nameField.visible)
            nameField.field.forceActiveFocus()
        else
            list.forceActiveFocus()
    }
    onClosed: OverlayPopups.closed(dialog)

    readonly property FocusReturn focusReturn: FocusReturn { popup: dialog }
}
