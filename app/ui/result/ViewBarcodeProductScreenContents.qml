import QtQuick
import QtQuick.Layouts
import Tivora.L10n
import Tivora.Result
import Tivora.Shell
import Tivora.Theme
import "../ads"
import "../widgets"

// The result of a retail barcode that was not created here: its header, allergens, survey,
// product section (or the empty-product card) and number, with share, favourite and the
// marketplace link.
CommonLoadEventWrapper {
    id: contents

    property var params

    onLoaded: productModel.firstShown()

    ViewBarcodeProductScreenModel {
        id: productModel
        objectName: "productResultModel"
        params: contents.params
        onNavigationRequested: (location, extra) => AppRouter.open(location, extra)
        onPopRequested: AppRouter.pop()
        onOfflineAlertRequested: offlineAlert.open()
        onNoConnectionDialogRequested: noConnectionDialog.open()
        onLinkUnavailableDialogRequested: linkUnavailableDialog.open()
    }

    ColumnLayout {
        width: contents.width
        height: contents.height
        spacing: 0

        CommonAppBar {
            Layout.fillWidth: true
            leading: CommonAppBarAction {
                objectName: "resultCloseButton"
                icon: "result/close"
                label: S.current.resultPageCloseButton
                onTapped: productModel.close()
            }

            CommonAppBarAction {
                objectName: "resultShareButton"
                icon: "result/share"
                onTapped: productModel.share(contents)
            }
            CommonAppBarAction {
                objectName: "resultFavoriteButton"
                icon: productModel.isFavorite ? "result/heart" : "result/heart_outline"
                onTapped: productModel.toggleFavorite()
            }
        }

        Flickable {
            objectName: "resultScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: body.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                x: 16
                y: 16
                width: parent.width - 32

                BarcodeHeader {
                    objectName: "productBarcodeHeader"
                    width: body.width
                    visible: productModel.hasView && !productModel.header.isEcommerce
                    icon: productModel.header.icon || ""
                    name: productModel.header.name || ""
                    topText: productModel.header.topText || ""
                    bottomText: productModel.header.bottomText || ""
                    showProductImage: productModel.header.isProduct === true
                    // A hidden header (a marketplace product) asks for no picture.
                    identifier: visible ? productModel.identifier : ""
                    inMemory: productModel.inMemory
                    scoreImageAsset: productModel.header.scoreImageAsset || ""
                    onImageTapped: productModel.tapImage(contents)
                }

                ProductHeader {
                    objectName: "productHeader"
                    width: body.width
                    visible: productModel.header.isEcommerce === true
                    pictures: visible ? productModel.headerPictures : []
                    fallbackPicture: productModel.fallbackPicture
                    name: productModel.header.name || ""
                    topText: productModel.header.topText || ""
                    bottomText: productModel.header.bottomText || ""
                    rating: productModel.header.rating || ""
                    onImageTapped: productModel.tapImage(contents)
                }

                Item { width: 1; height: 16 }

                Rectangle {
                    width: body.width
                    height: 1
                    color: Theme.outline
                }

                Item { width: 1; height: 12 }

                AllergenWidget {
                    objectName: "allergenRow"
                    width: body.width
                    visible: productModel.allergenColumns.length > 0
                    columns: productModel.allergenColumns
                }

                Item { width: 1; height: 20 }

                ResultSurveySlot {
                    objectName: "surveySlot"
                    width: body.width
                    survey: productModel.survey
                    onDetailsRequested: surveySheet.open()
                }

                CommonNativeAd { width: body.width }

                Loader {
                    id: section
                    objectName: "productSection"
                    width: body.width
                    readonly property string kind: productModel.section.kind || ""
                    sourceComponent: {
                        switch (kind) {
                        case "food": return foodSection
                        case "cosmetic": return cosmeticSection
                        case "ecommerce": return ecommerceSection
                        case "uncategorized": return uncategorizedSection
                        case "empty": return emptySection
                        }
                        return null
                    }
                }

                Item { width: 1; height: 20 }

                SectionTitle {
                    width: body.width
                    text: S.current.CreatedCodeActions
                }

                Item { width: 1; height: 16 }

                ResultBoxContainer {
                    objectName: "barcodeNumberRow"
                    width: body.width
                    entries: [[productModel.barcodeNumberRow]]
                    onCopyRequested: productModel.copyBarcodeNumber()
                }
            }
        }

        CommonFooter {
            objectName: "marketplaceFooter"
            Layout.fillWidth: true
            visible: productModel.footerVisible

            Image {
                objectName: "marketplaceBadge"
                height: 22
                fillMode: Image.PreserveAspectFit
                source: productModel.footerVisible ? "image://availableAtAmazon/" + (Theme.dark ? "dark" : "light") : ""
            }

            onPressed: productModel.canLaunchAmazon()
        }
    }

    Component {
        id: foodSection
        FoodProductComponent { section: productModel.section }
    }
    Component {
        id: cosmeticSection
        CosmeticProductComponent { section: productModel.section }
    }
    Component {
        id: ecommerceSection
        EcommerceProductComponent {
            section: productModel.section
            descriptionMaxLines: productModel.descriptionMaxLines(contents.width)
            onMarketplace: origin => productModel.goToAmazon(origin)
        }
    }
    Component {
        id: uncategorizedSection
        UncategorizedProductComponent {
            section: productModel.section
            onRowCopied: entry => productModel.copyProductRow(entry)
        }
    }
    Component {
        id: emptySection
        EmptyProductComponent {
            section: productModel.section
            onRetry: productModel.retry()
            onScanAgain: productModel.scanAgain()
        }
    }

    ResultSurveyBottomSheet {
        id: surveySheet
        onSubmitted: (option, comment) => productModel.survey.submit(option, comment)
    }

    CommonAlertDialog {
        id: offlineAlert
        objectName: "offlineAlert"

        contentItem: CommonDialogBox {
            icon: "glyphs/e84e"
            title: S.current.promptNoConnectionDescription

            CommonButton {
                objectName: "offlineAlertButton"
                buttonType: "outlined"
                label: S.current.okButtonModal
                onClicked: offlineAlert.close()
            }
        }
    }

    CommonAlertDialog {
        id: noConnectionDialog
        objectName: "noConnectionDialog"
        dismissible: false

        contentItem: CommonDialogBox {
            icon: "glyphs/e851"
            title: S.current.barcodeResultPageNoConnectionTitle
            text: S.current.promptNoConnectionDescription

            CommonButton {
                objectName: "noConnectionDialogButton"
                buttonType: "outlined"
                label: S.current.closeButton
                onClicked: noConnectionDialog.close()
            }
        }
    }

    CommonAlertDialog {
        id: linkUnavailableDialog
        objectName: "linkUnavailableDialog"
        dismissible: false

        contentItem: CommonDialogBox {
            icon: "glyphs/e851"
            text: S.current.qrResultPageUrlUnavailable

            CommonButton {
                objectName: "linkUnavailableDialogButton"
                buttonType: "outlined"
                label: S.current.closeButton
                onClicked: linkUnavailableDialog.close()
            }
        }
    }
}
