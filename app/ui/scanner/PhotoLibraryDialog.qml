import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Tivora.L10n
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The photo library of a desktop, over the whole app window: the pictures of a folder (and its
// sub-folders to go into), each with its size and date on a line of their own. A tapped picture
// is chosen; "Open" gives it, "Cancel" gives nothing. It opens with the keys in the list: the
// arrows go from row to row, a picture they outline is chosen, and Enter or Space goes into a
// folder or gives the picture.
Dialog {
    id: dialog
    objectName: "photoLibraryDialog"

    property var parentWindow
    property url currentFolder
    property url selectedFile

    parent: parentWindow ? parentWindow.contentItem : null
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    background: Rectangle { color: Theme.background }

    contentItem: ColumnLayout {
        spacing: 0

        FolderPathBar {
            Layout.fillWidth: true
            namePrefix: "photoLibrary"
            folder: dialog.currentFolder
            onFolderChosen: folder => dialog.currentFolder = folder
        }

        CommonKeyList {
            id: list
            objectName: "photoLibraryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Only folders and regular files: a name leading to a pipe or a device is never listed.
            model: RegularFilesFilter {
                folderModel: FolderListModel {
                    folder: dialog.currentFolder
                    nameFilters: ["*.png", "*.jpg", "*.jpeg", "*.webp", "*.gif", "*.bmp"]
                    caseSensitive: false
                    showDirsFirst: true
                    showDotAndDotDot: false
                    showHidden: false
                }
            }
            onRowTaken: list.currentItem.take()

            // "Open" gives what Enter would: the picture the keys outline.
            function chooseOutlined() {
                if (activeFocus && currentItem && !currentItem.fileIsDir)
                    dialog.selectedFile = currentItem.fileUrl
            }
            onCurrentItemChanged: chooseOutlined()
            onActiveFocusChanged: chooseOutlined()

            delegate: Rectangle {
                id: row
                required property string fileName
                required property url fileUrl
                required property int fileSize
                required property date fileModified
                required property bool fileIsDir
                required property int index

                objectName: "photoLibraryItem_" + index
                width: ListView.view ? ListView.view.width : 0
                height: 64
                color: dialog.selectedFile === fileUrl ? Theme.surfaceContainer : "transparent"

                function take() {
                    if (fileIsDir) {
                        dialog.currentFolder = fileUrl
                    } else {
                        dialog.selectedFile = fileUrl
                        dialog.accept()
                    }
                }

                KeyListRowFrame {}

                Rectangle {
                    id: thumbnail
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48
                    radius: 4
                    color: Theme.surfaceContainer

                    Image {
                        objectName: "photoLibraryThumbnail_" + row.index
                        anchors.fill: parent
                        visible: !row.fileIsDir
                        source: row.fileIsDir ? "" : "image://photothumbnail/" + Theme.onSurfaceVariant.toString().substring(1)
                                                     + "/" + encodeURIComponent(row.fileUrl.toString())
                        sourceSize: Qt.size(96, 96)
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    CommonIcon {
                        anchors.centerIn: parent
                        visible: row.fileIsDir
                        name: "chevron_right"
                        tint: Theme.onSurfaceVariant
                    }
                }

                Column {
                    anchors.left: thumbnail.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    PlainLabel {
                        width: parent.width
                        text: row.fileName
                        elide: Text.ElideMiddle
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                    }
                    Text {
                        objectName: "photoLibraryDetails_" + row.index
                        width: parent.width
                        visible: !row.fileIsDir
                        text: Qt.locale().formattedDataSize(row.fileSize) + "  ·  "
                              + row.fileModified.toLocaleString(Qt.locale(), Locale.ShortFormat)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.onSurfaceVariant
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }

                TapHandler {
                    onTapped: {
                        list.currentIndex = row.index
                        if (row.fileIsDir)
                            dialog.currentFolder = row.fileUrl
                        else
                            dialog.selectedFile = row.fileUrl
                    }
                    onDoubleTapped: {
                        if (!row.fileIsDir)
                            row.take()
                    }
                }
            }
        }
    }

    footer: RowLayout {
        spacing: 16

        Item { Layout.fillWidth: true }
        CommonButton {
            objectName: "photoLibraryCancel"
            Layout.bottomMargin: 16
            Layout.topMargin: 8
            buttonType: "outlined"
            label: S.current.cancelButton
            onClicked: dialog.reject()
        }
        CommonButton {
            objectName: "photoLibraryOpen"
            Layout.bottomMargin: 16
            Layout.topMargin: 8
            Layout.rightMargin: 16
            enabled: dialog.selectedFile.toString().length > 0
            opacity: enabled ? 1 : 0.5
            // The catalogs have no word for it: Qt's own, in the user's language.
            label: qsTranslate("QPlatformTheme", "Open")
            onClicked: dialog.accept()
        }
    }

    onOpened: {
        OverlayPopups.opened(dialog)
        list.forceActiveFocus()
    }
    onClosed: OverlayPopups.closed(dialog)

    readonly property FocusReturn focusReturn: FocusReturn { popup: dialog }
}
