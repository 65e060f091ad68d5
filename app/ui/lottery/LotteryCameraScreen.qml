import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Lottery
import Tivora.Theme
import Tivora.Widgets
import "../widgets"
import "../scanner"
import "../ads" as Ads

// The lottery tab: the camera for photographing a ticket, with the shutter, photo import and
// manual entry below, the help and torch buttons above.
Rectangle {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property real topInset: 0

    function shade(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    objectName: "page:" + pageLocation
    color: Theme.shadow

    LotteryCameraScreenViewModel {
        id: viewModel
        objectName: "lotteryCameraViewModel"
        pageLocation: root.pageLocation
        onHelpOverlayRequested: helpOverlay.open()
        onImportErrorDialogRequested: importErrorDialog.open()
        onPermissionPromptRequested: Qt.callLater(() => permissionPrompt.open())
        onPermissionPromptDismissRequested: permissionPrompt.dismissIfVisible()
    }

    Component.onCompleted: viewModel.shown()

    Loader {
        objectName: "lotteryCameraArea"
        anchors.fill: parent
        active: viewModel.cameraWidgetState !== null
        sourceComponent: ReaderCameraWidget {
            widgetState: viewModel.cameraWidgetState
        }
    }

    Rectangle {
        objectName: "lotteryCameraUnavailable"
        anchors.fill: parent
        visible: !viewModel.cameraPermission
        color: Theme.shadow
    }

    CommonHeaderActionButton {
        objectName: "lotteryHelpButton"
        x: 16
        y: root.topInset + 16
        icon: "scanner/help"
        onTapped: viewModel.openHelp()
    }

    CommonHeaderActionButton {
        objectName: "lotteryTorchButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: root.topInset + 16
        visible: viewModel.torchShown
        icon: viewModel.flash ? "scanner/flash_on" : "scanner/flash_off"
        onTapped: viewModel.toggleFlash()
    }

    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width
        spacing: 16

        Rectangle {
            id: panel
            objectName: "lotteryCameraPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 248
            height: 68
            radius: 34
            color: root.shade(Theme.surface, 0.8)

            Row {
                anchors.centerIn: parent
                spacing: (parent.width - importTile.width - manualTile.width - 52) / 3

                LotteryCameraTile {
                    id: importTile
                    objectName: "lotteryImportButton"
                    // As wide as the pill's round ends leave room for.
                    maximumWidth: (panel.width - 52) / 2 - 12
                    icon: "scanner/gallery"
                    label: S.current.mainScreenImportButton
                    onTapped: viewModel.importPhoto()
                }

                Rectangle {
                    objectName: "lotteryShutter"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    radius: 26
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.text
                    opacity: viewModel.shutterActive ? 1 : 0.4

                    Rectangle {
                        anchors.centerIn: parent
                        width: 42
                        height: 42
                        radius: 21
                        color: Theme.text
                    }

                    TapHandler {
                        onTapped: viewModel.shutter()
                    }
                    KeyTap { onTapped: viewModel.shutter() }
                }

                LotteryCameraTile {
                    id: manualTile
                    objectName: "lotteryManualButton"
                    maximumWidth: importTile.maximumWidth
                    icon: "scanner/keyboard"
                    label: S.current.lotteryManuallyButton
                    onTapped: viewModel.enterManually()
                }
            }
        }

        Ads.CommonBannerAd {
            width: parent.width
        }
    }

    LotteryHelpScreen {
        id: helpOverlay
    }

    CommonAlertDialog {
        id: importErrorDialog
        objectName: "lotteryImportErrorDialog"

        contentItem: CommonDialogBox {
            icon: "camera"
            title: S.current.alertTitleErrorTicketLottery
            text: viewModel.importErrorText

            CommonButton {
                objectName: "lotteryUploadAgain"
                buttonType: "outlined"
                label: S.current.alertButtonErrorTicketLottery
                onClicked: {
                    importErrorDialog.close()
                    viewModel.uploadAgain()
                }
            }
        }
    }

    CommonCameraPermissionDenied {
        id: permissionPrompt
        objectName: "lotteryCameraPermissionDenied"
        variant: "lottery"
        onClosed: viewModel.permissionPromptClosed()
    }
}
