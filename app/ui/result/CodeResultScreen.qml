import QtQuick
import QtQuick.Layouts
import Tivora.L10n
import Tivora.Result
import Tivora.Shell
import Tivora.Theme
import "../ads"
import "../shell"
import "../widgets"

// "/code-result": the result of one code. Two-dimensional records and created barcodes are
// shown here; other retail barcodes show their product contents, which live and go with it.
Rectangle {
    id: screen

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "codeResultScreen"
    color: Theme.background

    CodeResultScreenModel {
        id: screenModel
        objectName: "codeResultModel"
        params: screen.pageExtra
        onDialogRequested: (text, buttonLabel, dismissible) => reactionDialog.showReaction(text, buttonLabel, dismissible)
        onNavigationRequested: (location, extra) => AppRouter.open(location, extra)
        onPopRequested: AppRouter.pop()
    }

    readonly property bool ownContents: screenModel.contents === "qrCode" || screenModel.contents === "createdBarcode"

    Loader {
        objectName: "productContents"
        anchors.fill: parent
        active: screenModel.contents === "productBarcode"
        sourceComponent: ViewBarcodeProductScreenContents {
            params: screen.pageExtra
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: screen.ownContents
        spacing: 0

        CommonAppBar {
            Layout.fillWidth: true
            leading: CommonAppBarAction {
                objectName: "resultCloseButton"
                icon: "result/close"
                label: S.current.resultPageCloseButton
                onTapped: screenModel.close()
            }

            CommonAppBarAction {
                objectName: "resultShareButton"
                icon: "result/share"
                onTapped: screenModel.share(screen)
            }
            CommonAppBarAction {
                objectName: "resultFavoriteButton"
                icon: screenModel.isFavorite ? "result/heart" : "result/heart_outline"
                onTapped: screenModel.toggleFavorite()
            }
        }

        Flickable {
            objectName: "resultScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: body.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: body
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 0

                QrCodeHeader {
                    Layout.fillWidth: true
                    visible: screenModel.contents === "qrCode"
                    result: screenModel
                    onImageTapped: screenModel.tapImage()
                    onEditTapped: screenModel.editColour()
                }

                BarcodeHeader {
                    Layout.fillWidth: true
                    visible: screenModel.contents === "createdBarcode"
                    icon: screenModel.icon
                    name: screenModel.title
                    isCreated: screenModel.isCreated
                    identifier: screenModel.identifier
                    inMemory: screenModel.inMemory
                    onImageTapped: screenModel.tapImage()
                }

                Item { Layout.preferredHeight: 16 }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.outline
                }

                Item { Layout.preferredHeight: screenModel.contents === "qrCode" ? 20 : 16 }

                CommonNativeAd { Layout.fillWidth: true }

                Text {
                    objectName: "codeInformationTitle"
                    Layout.fillWidth: true
                    visible: screenModel.contents === "qrCode"
                    text: S.current.CreatedCodeInformation
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }

                Item {
                    Layout.preferredHeight: 12
                    visible: screenModel.contents === "qrCode"
                }

                ResultBoxContainer {
                    objectName: "resultRows"
                    Layout.fillWidth: true
                    visible: screenModel.contents === "qrCode"
                    entries: screenModel.rows
                    onCopyRequested: (entry, half) => screenModel.copyRow(entry, half)
                    onValueTapped: (entry, half, value) => screenModel.tapValue(entry, half, value)
                }

                ResultBoxContainer {
                    objectName: "barcodeNumberRow"
                    Layout.fillWidth: true
                    visible: screenModel.contents === "createdBarcode"
                    entries: screenModel.contents === "createdBarcode" ? [[screenModel.barcodeNumberRow]] : []
                    onCopyRequested: screenModel.copyBarcodeNumber()
                }

                Item {
                    Layout.preferredHeight: 16
                    visible: screenModel.contents === "createdBarcode"
                }
            }
        }

        CommonFooter {
            objectName: "resultFooter"
            Layout.fillWidth: true
            visible: screenModel.footerVisible
            label: screenModel.callToAction
            outlined: false
            onPressed: screenModel.codeAction()
        }
    }

    CommonAlertDialog {
        id: reactionDialog
        objectName: "reactionDialog"

        property string text
        property string buttonLabel

        function showReaction(newText, newButtonLabel, canDismiss) {
            text = newText
            buttonLabel = newButtonLabel
            dismissible = canDismiss
            open()
        }

        contentItem: CommonDialogBox {
            icon: "glyphs/e851"
            text: reactionDialog.text

            CommonButton {
                objectName: "reactionDialogButton"
                buttonType: "outlined"
                label: reactionDialog.buttonLabel
                onClicked: reactionDialog.close()
            }
        }
    }
}
