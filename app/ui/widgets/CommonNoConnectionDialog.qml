import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Theme

// Tells the user the connection is missing and offers to try again. `retryAction` may answer
// a promise (or a task) that settles when the retry is done; until then the dialog is busy.
CommonAlertDialog {
    id: dialog
    objectName: "noConnectionDialog"

    property var retryAction
    property bool busy: false

    dismissible: false

    function tryAgain() {
        busy = true
        const finish = () => { dialog.busy = false }
        let result
        try {
            result = retryAction ? retryAction() : undefined
        } catch (error) {
            finish()
            return
        }
        if (result && typeof result.then === "function")
            result.then(finish, finish)
        else
            finish()
    }

    contentItem: CommonDialogBox {
        icon: "no_connection"
        text: S.current.promptNoConnectionDescription

        CommonButton {
            objectName: "noConnectionCancel"
            visible: !dialog.busy
            label: S.current.promptNoConnectionButtonCancel
            onClicked: dialog.close()
        }
        CommonButton {
            objectName: "noConnectionTryAgain"
            visible: !dialog.busy
            buttonType: "outlined"
            label: S.current.promptNoConnectionButtonTryAgain
            onClicked: dialog.tryAgain()
        }
        Rectangle {
            objectName: "noConnectionBusy"
            visible: dialog.busy
            height: 40
            radius: 8
            color: Theme.primary

            BusyIndicator {
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                running: dialog.busy
                palette.dark: Theme.onPrimary
            }
        }
    }
}
