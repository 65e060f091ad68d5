import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The options sheet of one or more codes: JPEG, CSV and text export and, when offered, delete
// after a confirmation. Every row closes the sheet; closing it otherwise tells the caller. It
// opens with the keys on its first row, as the share sheet it leads to does.
Item {
    id: root

    required property QtObject modal
    property bool chosen: false
    // The delete row was chosen: the sheet makes way for the confirmation dialog.
    property bool deleting: false

    function open() { sheet.open() }

    Component.onDestruction: modal.dismiss()

    CommonRowActionsBottomModal {
        id: sheet
        objectName: "codeOptionsSheet"
        title: root.modal.title
        keysOnFirstRow: true

        CommonRowActionsBottomModalButtonOld {
            objectName: "codeOptionsJpeg"
            width: parent.width
            icon: "export/jpeg"
            label: S.current.exportJpeg
            onTapped: root.choose(() => root.modal.exportAs(0))
        }
        CommonRowActionsBottomModalButtonOld {
            objectName: "codeOptionsCsv"
            width: parent.width
            icon: "export/csv"
            label: S.current.exportCsv
            onTapped: root.choose(() => root.modal.exportAs(1))
        }
        CommonRowActionsBottomModalButtonOld {
            objectName: "codeOptionsTxt"
            width: parent.width
            icon: "export/txt"
            label: S.current.exportTxt
            onTapped: root.choose(() => root.modal.exportAs(2))
        }
        Item { width: 1; height: 8 }
        Rectangle {
            visible: root.modal.showDelete
            x: 16
            width: parent.width - 32
            height: 1
            color: Theme.onPrimaryContainer
        }
        Item { visible: root.modal.showDelete; width: 1; height: 16 }
        CommonRowActionsBottomModalButtonOld {
            objectName: "codeOptionsDelete"
            visible: root.modal.showDelete
            width: parent.width
            icon: "delete"
            label: S.current["delete"]
            onTapped: {
                root.modal.tapDelete()
                root.chosen = true
                root.deleting = true
                sheet.close()
                deleteDialog.open()
            }
        }

        onClosed: {
            if (!root.chosen)
                root.modal.closedWithoutAction()
            if (!root.deleting)
                root.destroy()
        }
    }

    CommonAlertDialog {
        id: deleteDialog
        objectName: "codeOptionsDeleteDialog"
        onClosed: root.destroy()
        contentItem: CommonDialogBox {
            icon: "delete"
            title: root.modal.deleteTitle
            CommonButton {
                objectName: "codeOptionsDeleteCancel"
                buttonType: "outlined"
                label: S.current.mainScreenModalCancelButton
                onClicked: {
                    root.modal.answerDelete(false)
                    deleteDialog.close()
                }
            }
            CommonButton {
                objectName: "codeOptionsDeleteYes"
                buttonType: "error"
                label: S.current.yesDelete
                onClicked: {
                    deleteDialog.close()
                    root.modal.answerDelete(true)
                }
            }
        }
    }

    function choose(action) {
        chosen = true
        sheet.close()
        action()
    }
}
