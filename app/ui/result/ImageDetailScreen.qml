import QtQuick
import QtQuick.Layouts
import Tivora.L10n
import Tivora.Result
import Tivora.Shell
import Tivora.Theme
import "../ads"
import "../widgets"

// "/code-result/image-detail": a two-dimensional record's image with its exports and main
// action, or a barcode's pictures with zoom and thumbnails.
Rectangle {
    id: screen

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "imageDetailScreen"
    color: Theme.background

    ImageDetailScreenModel {
        id: detail
        objectName: "imageDetailModel"
        params: screen.pageExtra
        onPopRequested: AppRouter.pop()
    }

    readonly property bool isShort: detail.isShortScreen(height)
    readonly property bool isBarcode: detail.contents === "barcode"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CommonAppBar {
            Layout.fillWidth: true
            leading: CommonAppBarAction {
                objectName: "imageDetailBack"
                icon: "result/back"
                onTapped: detail.close()
            }

            CommonAppBarAction {
                objectName: "imageDetailShare"
                visible: screen.isBarcode
                icon: "result/share"
                onTapped: detail.share()
            }
        }

        CommonBannerAd { Layout.alignment: Qt.AlignHCenter }

        Item { Layout.preferredHeight: 16 }

        Rectangle {
            id: pictureBox
            objectName: "imageDetailBox"
            Layout.fillWidth: true
            Layout.leftMargin: 16 + 8
            Layout.rightMargin: 16 + 8
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            Layout.preferredHeight: screen.isShort ? 232 : 292
            radius: 12
            color: Theme.surface
            border.width: 1
            border.color: Theme.outline
            clip: true

            readonly property real verticalPadding: screen.isBarcode ? 16 : (screen.isShort ? 20 : 40)
            readonly property real horizontalPadding: screen.isBarcode ? 16 : 40

            CommonCodeObjectImage {
                objectName: "imageDetailCode"
                visible: !screen.isBarcode
                x: pictureBox.horizontalPadding
                y: pictureBox.verticalPadding
                width: pictureBox.width - 2 * pictureBox.horizontalPadding
                height: pictureBox.height - 2 * pictureBox.verticalPadding
                identifier: screen.isBarcode ? "" : detail.identifier
                inMemory: detail.inMemory
            }

            Item {
                id: zoomView
                objectName: "zoomView"
                visible: screen.isBarcode
                anchors.fill: parent

                Item {
                    objectName: "zoomedPicture"
                    width: zoomView.width
                    height: zoomView.height
                    transform: [
                        Scale { xScale: detail.zoom.scale; yScale: detail.zoom.scale },
                        Translate { x: detail.zoom.translateX; y: detail.zoom.translateY }
                    ]

                    CommonPicture {
                        anchors.fill: parent
                        anchors.margins: 16
                        pictureName: "shownPicture"
                        fallbackName: "fallbackPicture"
                        source: screen.isBarcode ? detail.pictures[detail.currentIndex] : ""
                        // The stored product picture gives way to the code image.
                        fallbackSource: detail.currentIndex === 0 ? detail.fallbackPicture : ""
                        placeholder: "product"
                    }
                }

                TapHandler {
                    onDoubleTapped: eventPoint => detail.zoom.doubleTap(eventPoint.position.x, eventPoint.position.y)
                }
                PinchHandler {
                    target: null
                    property real lastScale: 1
                    onActiveChanged: lastScale = 1
                    onUpdated: {
                        detail.zoom.pinchBy(activeScale / lastScale, centroid.position.x, centroid.position.y)
                        lastScale = activeScale
                    }
                }
            }
        }

        Item {
            Layout.preferredHeight: screen.isShort ? 24 : 16
            visible: thumbnails.visible
        }

        Rectangle {
            id: thumbnails
            objectName: "thumbnailStrip"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 92
            visible: screen.isBarcode && detail.pictures.length > 1
            radius: 12
            color: Theme.surfaceContainer

            // One stop of the keys: Left and Right walk the thumbnails, Enter or Space shows the one
            // outlined. Only the thumbnails in view and their neighbours are made, each fetching its
            // picture as it comes.
            CommonKeyList {
                id: thumbnailList
                objectName: "thumbnailList"
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                leftMargin: 8
                rightMargin: 8
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                spacing: 12
                cacheBuffer: 76
                model: detail.pictures
                onRowTaken: index => detail.select(index)

                // The keys start at the picture shown.
                function standAtShown() {
                    if (count > detail.currentIndex)
                        currentIndex = detail.currentIndex
                }
                onCountChanged: standAtShown()
                // Wholly in view: following the current thumbnail on its own, the list can stop
                // short of its far edge.
                onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
                Component.onCompleted: standAtShown()
                Connections {
                    target: detail
                    function onCurrentIndexChanged() { thumbnailList.standAtShown() }
                }

                HorizontalWheelScroll { flickable: thumbnailList }

                delegate: Rectangle {
                    objectName: "thumbnail" + index
                    required property int index
                    required property string modelData
                    width: 76
                    height: 76
                    radius: 8
                    color: Theme.surface
                    border.width: 1
                    border.color: index === detail.currentIndex ? Theme.primary : Theme.outline

                    CommonPicture {
                        anchors.fill: parent
                        anchors.margins: 8
                        pictureName: "thumbnailPicture" + index
                        fallbackName: "thumbnailFallback" + index
                        source: modelData
                        fallbackSource: index === 0 ? detail.fallbackPicture : ""
                        placeholder: "product"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: detail.select(index)
                    }
                    KeyListRowFrame {}
                }
            }
        }

        Item { Layout.preferredHeight: 16; visible: !screen.isBarcode }

        Rectangle {
            objectName: "exportOptions"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: options.implicitHeight + 16
            visible: !screen.isBarcode
            radius: 12
            color: Theme.surfaceContainer

            Column {
                id: options
                x: 8
                y: 8
                width: parent.width - 16

                Repeater {
                    model: [
                        { name: "image", icon: "result/image", label: S.current.resultsPageShareJpegImage },
                        { name: "csv", icon: "result/csv", label: S.current.resultsPageShareCsv },
                        { name: "text", icon: "result/text", label: S.current.resultsPageShareTxt }
                    ]

                    Item {
                        width: options.width
                        height: button.implicitHeight + 16

                        OptionButton {
                            id: button
                            objectName: "exportOption_" + modelData.name
                            x: 12
                            y: 8
                            width: parent.width - 24
                            icon: modelData.icon
                            label: modelData.label
                            onTapped: detail.exportAs(modelData.name, screen)
                        }
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: footerColumn.implicitHeight

            ColumnLayout {
                id: footerColumn
                x: 16
                width: parent.width - 32
                spacing: 0

                Item { Layout.preferredHeight: 12 }

                CommonButton {
                    objectName: "imageDetailAction"
                    Layout.fillWidth: true
                    visible: !screen.isBarcode
                    label: detail.callToAction
                    onClicked: detail.action()
                }

                CommonButton {
                    objectName: "marketplaceButton"
                    Layout.fillWidth: true
                    visible: screen.isBarcode && detail.hasMarketplace

                    Image {
                        objectName: "marketplaceBadge"
                        height: 22
                        fillMode: Image.PreserveAspectFit
                        source: screen.isBarcode ? "image://availableAtAmazon/" + (Theme.dark ? "dark" : "light") : ""
                    }

                    onClicked: detail.marketplace()
                }

                // The system's bottom inset (none on the desktop), plus more on short screens.
                Item {
                    Layout.preferredHeight: screen.isShort ? (screen.isBarcode ? 40 : 28) : 0
                }
            }
        }
    }
}
