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

    // Both buttons are as high as the taller one.
    readonly property real buttonHeight: Math.max(cancelButton.implicitHeight, tryAgainButton.implicitHeight)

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
            id: cancelButton
            // The box gives each button its share of the row; the label wraps within it.
            implicitWidth: 0
            objectName: "noConnectionCancel"
            visible: !dialog.busy
            height: dialog.buttonHeight
            onClicked: dialog.close()
            ButtonLabel { button: cancelButton; text: S.current.promptNoConnectionButtonCancel }
        }
        CommonButton {
            id: tryAgainButton
            implicitWidth: 0
            objectName: "noConnectionTryAgain"
            visible: !dialog.busy
            buttonType: "outlined"
            height: dialog.buttonHeight
            onClicked: dialog.tryAgain()
            ButtonLabel { button: tryAgainButton; text: S.current.promptNoConnectionButtonTryAgain }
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

    // A label of half the dialog's width: a long word of some languages ("Erneut versuchen")
    // goes on to a second line instead of being cut.
    component ButtonLabel: Text {
        required property CommonButton button

        width: button.width - 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: button.labelColor
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
    }
}
