import QtQuick
import Tivora.L10n
import Tivora.Widgets

// The dialogs that code outside the screens asks for (links that cannot be opened, missing
// connection, access to the calendar or the contacts), made by `CommonDialogHost` on the first ask.
Item {
    id: host

    function show(kind) {
        if (kind === "noConnection")
            messageDialog.showMessage("no_connection", S.current.barcodeResultPageNoConnectionTitle,
                                      S.current.promptNoConnectionDescription)
        else if (kind === "linkUnavailable")
            // The sign the result pages give the same message, not the network's.
            messageDialog.showMessage("glyphs/e851", S.current.qrResultPageUrlUnavailable, "")
        else if (kind === "calendarSettings")
            settingsDialog.showTexts(S.current.promptCalendarAccessTitle, S.current.promptCalendarAccessDescription)
        else if (kind === "contactsSettings")
            settingsDialog.showTexts(S.current.promptContactsAccessTitle, S.current.promptContactsAccessDescription)
    }

    CommonAlertDialog {
        id: messageDialog
        objectName: "messageDialog"

        property string icon
        property string title
        property string text

        function showMessage(newIcon, newTitle, newText) {
            icon = newIcon
            title = newTitle
            text = newText
            open()
        }

        dismissible: false

        contentItem: CommonDialogBox {
            icon: messageDialog.icon
            title: messageDialog.title
            text: messageDialog.text

            CommonButton {
                objectName: "messageDialogClose"
                buttonType: "outlined"
                label: S.current.closeButton
                onClicked: messageDialog.close()
            }
        }
    }

    CommonAlertDialog {
        id: settingsDialog
        objectName: "settingsDialog"

        property string title
        property string text

        function showTexts(newTitle, newText) {
            title = newTitle
            text = newText
            open()
        }

        contentItem: CommonNativeModal {
            title: settingsDialog.title
            message: settingsDialog.text
            actions: [S.current.promptPrivacyLibraryAccessSettingsCancelButton,
                      S.current.promptPrivacyLibraryAccessSettingsSettingsButton]
            onTriggered: index => {
                if (index === 0 || !ScreenDialogs.openAppSettings())
                    settingsDialog.close()
            }
        }
    }
}
