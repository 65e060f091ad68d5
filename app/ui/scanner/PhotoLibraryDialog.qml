import QtQuick
import QtQuick.Dialogs

FileDialog {
    objectName: "photoLibraryDialog"
    fileMode: FileDialog.OpenFile
    nameFilters: ["*.png *.jpg *.jpeg *.webp *.gif *.bmp"]
}
