import QtQuick
import Tivora.L10n
import Tivora.Theme
import Tivora.Widgets

// Asks for camera access in the system settings; variant "scanner" or "lottery". A screen
// closes it when access was granted meanwhile (`dismissIfVisible`).
CommonAlertDialog {
    id: dialog
    objectName: "camera_permission_denied"

    property string variant: "scanner"
    property var theme: Theme

    function dismissIfVisible() {
        if (opened)
            close()
    }

    contentItem: CommonDialogBox {
        theme: dialog.theme
        icon: "camera"
        text: dialog.variant === "lottery" ? S.current.alertPermitCameraLottery : S.current.mainScreenNoPermissionText

        CommonButton {
            objectName: "cameraPermissionAllow"
            buttonType: "outlined"
            theme: dialog.theme
            label: S.current.mainScreenNoPermissionCta
            onClicked: {
                if (!ScreenDialogs.openAppSettings())
                    dialog.close()
            }
        }
    }
}
