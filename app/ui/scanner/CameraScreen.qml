import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Scanner
import Tivora.Theme
import Tivora.Widgets
import "../widgets"
import "../ads" as Ads

// The scanner tab: the live camera under the scan square, the mode buttons, the batch toast and
// the photo-import and help buttons; always in the dark look.
Rectangle {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property var colors: viewModel.colors
    readonly property real screenHeight: Window.window ? Window.window.height : height
    readonly property bool small: viewModel.isSmallScreen(screenHeight)
    readonly property real topInset: 0
    readonly property real bottomInset: 0

    function shade(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    objectName: "page:" + pageLocation
    color: colors.background

    CameraScreenViewModel {
        id: viewModel
        objectName: "cameraScreenViewModel"
        pageLocation: root.pageLocation
        onCancelBatchDialogRequested: cancelBatchDialog.open()
        onImportErrorDialogRequested: importErrorDialog.open()
        onPermissionPromptRequested: Qt.callLater(() => permissionPrompt.open())
        onPermissionPromptDismissRequested: permissionPrompt.dismissIfVisible()
    }

    Row {
        objectName: "cameraAppBar"
        // First in the order of Tab, drawn above the camera.
        z: 1
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: root.topInset + (56 - 36) / 2
        spacing: 20

        Repeater {
            model: [
                { name: "photoImportButton", icon: "scanner/gallery" },
                { name: "helpButton", icon: "scanner/help" }
            ]
            delegate: Rectangle {
                id: barButton
                required property var modelData
                objectName: modelData.name
                width: 36
                height: 36
                radius: 18
                color: root.shade(root.colors.background, 0.5)
                CommonIcon {
                    anchors.centerIn: parent
                    name: modelData.icon
                    tint: root.colors.text
                }
                function tap() {
                    if (barButton.modelData.name === "photoImportButton")
                        viewModel.importPhoto()
                    else
                        viewModel.openHelp()
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: barButton.tap()
                }
                KeyTap {
                    radius: 21
                    onTapped: barButton.tap()
                }
            }
        }
    }

    Loader {
        objectName: "cameraArea"
        anchors.fill: parent
        active: viewModel.cameraWidgetState !== null
        sourceComponent: ReaderCameraWidget {
            widgetState: viewModel.cameraWidgetState
        }
    }

    Rectangle {
        objectName: "cameraUnavailable"
        anchors.fill: parent
        visible: !viewModel.cameraPermission
        color: root.colors.background
    }

    Column {
        anchors.fill: parent

        Item {
            id: scanArea
            objectName: "scanArea"
            width: parent.width
            height: parent.height - panel.height - banner.height - root.bottomInset

            readonly property var layout: viewModel.scanArea(height, width, root.topInset)
            readonly property real squareTop: layout.centerY - layout.size / 2

            ScannerAnimation {
                objectName: "scannerAnimation"
                anchors.fill: parent
                squareSize: scanArea.layout.size
                centerY: scanArea.layout.centerY
            }

            Column {
                width: parent.width - 48
                x: 24
                y: scanArea.squareTop - 20 - height
                spacing: 16

                Rectangle {
                    objectName: "torchButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: viewModel.flashAvailable
                    width: 48
                    height: 48
                    radius: 24
                    color: root.shade(root.colors.background, 0.5)
                    CommonIcon {
                        anchors.centerIn: parent
                        size: 32
                        name: viewModel.flash ? "scanner/flash_on" : "scanner/flash_off"
                        tint: root.colors.text
                        opacity: viewModel.cameraPermission ? 1 : 0.4
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: viewModel.toggleFlash()
                    }
                    KeyTap {
                        radius: 27
                        onTapped: viewModel.toggleFlash()
                    }
                }

                Text {
                    objectName: "scanDescription"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: S.current.ScanScreenDescription
                    textFormat: Text.PlainText
                    color: root.colors.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                }
            }

            Text {
                objectName: "scanGuidelines"
                x: 24
                width: parent.width - 48
                y: scanArea.squareTop + scanArea.layout.size + 20
                visible: scanArea.layout.showGuidelines
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: S.current.ScanScreenGuidelines
                textFormat: Text.PlainText
                color: root.colors.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }

        Rectangle {
            id: panel
            objectName: "controlPanel"
            width: parent.width
            height: panelContent.implicitHeight
            color: root.shade(root.colors.background, 0.6)

            Column {
                id: panelContent
                width: parent.width

                Rectangle {
                    id: batchToast
                    objectName: "batchToast"
                    visible: viewModel.batchMode
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 32
                    height: visible ? viewModel.batchToastHeight(root.width) : 0
                    radius: 12
                    border.width: 2
                    border.color: root.colors.onSurface
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.shade(root.colors.primary, 0.55) }
                        GradientStop { position: 1; color: root.shade(root.colors.secondary, 0.55) }
                    }

                    Item {
                        objectName: "batchToastClose"
                        id: closeButton
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 + 24
                        height: parent.height
                        CommonIcon {
                            anchors.centerIn: parent
                            size: 20
                            name: "close"
                            tint: root.colors.text
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: viewModel.closeBatchToast()
                        }
                        KeyTap {
                            onTapped: viewModel.closeBatchToast()
                        }
                    }

                    Text {
                        objectName: "batchCount"
                        anchors.left: closeButton.right
                        anchors.leftMargin: 12
                        anchors.right: doneButton.left
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: viewModel.batchCountText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: root.colors.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                    }

                    CommonButton {
                        id: doneButton
                        objectName: "batchDone"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        label: S.current.mainScreenBatchScanSuccessButton
                        onClicked: viewModel.batchDone()
                    }
                }

                Item { width: 1; height: root.small ? 8 : 16 }

                Row {
                    x: 24
                    width: parent.width - 48
                    spacing: 16

                    CameraButton {
                        objectName: "ScanScreenTabButtonSingle"
                        width: (parent.width - 16) / 2
                        colors: root.colors
                        icon: "scanner/single"
                        label: S.current.ScanScreenTabButtonSingle
                        selected: !viewModel.batchMode
                        onClicked: viewModel.selectSingle()
                    }
                    CameraButton {
                        objectName: "ScanScreenTabButtonMulti"
                        width: (parent.width - 16) / 2
                        colors: root.colors
                        icon: "scanner/multi"
                        label: S.current.ScanScreenTabButtonMulti
                        selected: viewModel.batchMode
                        onClicked: viewModel.selectMulti()
                    }
                }

                Item { width: 1; height: root.small ? 8 : 12 }

                CameraButton {
                    objectName: "ScanScreenTabButtonManual"
                    x: 24
                    width: parent.width - 48
                    compact: true
                    colors: root.colors
                    icon: "scanner/keyboard"
                    label: S.current.ScanScreenTabButtonManual
                    onClicked: viewModel.manualInput()
                }

                Item {
                    objectName: "panelBottomGap"
                    width: 1
                    height: root.small || viewModel.adsOn ? 8 : 30
                }
            }
        }

        Ads.CommonBannerAd {
            id: banner
            width: parent.width
        }

        Rectangle {
            width: parent.width
            height: root.bottomInset
            color: root.shade(root.colors.background, 0.6)
        }
    }

    CommonAlertDialog {
        id: cancelBatchDialog
        objectName: "cancelBatchDialog"
        property bool answered: false
        onOpened: answered = false
        onClosed: if (!answered) viewModel.dismissCancelBatch()

        contentItem: CommonDialogBox {
            theme: DarkTheme
            title: S.current.batchScanModalTitle

            CommonButton {
                objectName: "batchScanModalDeny"
                theme: DarkTheme
                buttonType: "outlined"
                label: S.current.batchScanModalDeny
                onClicked: {
                    cancelBatchDialog.answered = true
                    cancelBatchDialog.close()
                    viewModel.answerCancelBatch(false)
                }
            }
            CommonButton {
                objectName: "batchScanModalAccept"
                theme: DarkTheme
                buttonType: "error"
                label: S.current.batchScanModalAccept
                onClicked: {
                    cancelBatchDialog.answered = true
                    cancelBatchDialog.close()
                    viewModel.answerCancelBatch(true)
                }
            }
        }
    }

    CommonAlertDialog {
        id: importErrorDialog
        objectName: "importErrorDialog"
        property bool uploading: false
        onOpened: uploading = false
        onClosed: if (!uploading) viewModel.importErrorDismissed()

        contentItem: CommonDialogBox {
            theme: DarkTheme
            icon: "camera"
            title: S.current.alertTitleErrorImageScanner
            text: viewModel.importErrorText

            CommonButton {
                objectName: "uploadAgainButton"
                theme: DarkTheme
                buttonType: "outlined"
                label: S.current.alertButtonErrorTicketLottery
                onClicked: {
                    importErrorDialog.uploading = true
                    importErrorDialog.close()
                    viewModel.uploadAgain()
                }
            }
        }
    }

    CommonCameraPermissionDenied {
        id: permissionPrompt
        variant: "scanner"
        theme: DarkTheme
        onClosed: viewModel.permissionPromptDismissed()
    }
}
