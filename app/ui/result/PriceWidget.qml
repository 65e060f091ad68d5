import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The new and pre-owned prices of the offer, each box leading to the marketplace when there is a
// link to open.
ResultDropdown {
    id: widget

    // Each {caption, price, discount, origin}.
    property var prices: []
    // Without a link to open, the boxes are no controls.
    property bool opensMarketplace
    signal marketplace(string origin)

    title: S.current.barcodeResultPageAmzRecommendedSeller

    Row {
        id: boxes
        width: parent.width
        spacing: 8

        Repeater {
            model: widget.prices

            Rectangle {
                id: box
                objectName: "priceBox" + index
                required property int index
                required property var modelData
                width: (boxes.width - boxes.spacing * (widget.prices.length - 1)) / widget.prices.length
                height: boxColumn.implicitHeight
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: Theme.outline
                clip: true

                Column {
                    id: boxColumn
                    width: parent.width

                    Rectangle {
                        width: parent.width
                        height: caption.implicitHeight + 16
                        radius: 8
                        color: Theme.secondaryContainer

                        Text {
                            id: caption
                            objectName: "priceCaption"
                            x: 12
                            y: 8
                            width: parent.width - 24
                            text: box.modelData.caption
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.onSurfaceVariant
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }

                    Item {
                        width: parent.width
                        height: priceRow.implicitHeight + 16

                        Row {
                            id: priceRow
                            x: 12
                            y: 8
                            spacing: 4

                            // However long the numbers, they stop at the box's padding.
                            Text {
                                objectName: "priceText"
                                width: Math.min(implicitWidth, box.width - 24 - (discount.visible ? discount.width + priceRow.spacing : 0))
                                elide: Text.ElideRight
                                text: box.modelData.price
                                textFormat: Text.PlainText
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 16
                                font.weight: Font.Bold
                            }

                            Text {
                                id: discount
                                objectName: "discountText"
                                width: Math.min(implicitWidth, (box.width - 24) / 2)
                                elide: Text.ElideRight
                                anchors.verticalCenter: parent.verticalCenter
                                visible: text.length > 0
                                text: box.modelData.discount
                                textFormat: Text.PlainText
                                color: Theme.error
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }

                TapHandler {
                    enabled: widget.opensMarketplace
                    onTapped: widget.marketplace(box.modelData.origin)
                }
                KeyTap {
                    enabled: widget.opensMarketplace
                    outset: -2
                    radius: 6
                    onTapped: widget.marketplace(box.modelData.origin)
                }
            }
        }
    }
}
