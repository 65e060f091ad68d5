import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// Up to three other offers, each row leading to the marketplace when there is a link to open.
ResultDropdown {
    id: widget

    // Each {name, price, origin}.
    property var sellers: []
    // Without a link to open, the rows are no controls.
    property bool opensMarketplace
    signal marketplace(string origin)

    title: S.current.barcodeResultPageAmzMoreSellers

    Repeater {
        model: widget.sellers

        Column {
            id: seller
            objectName: "sellerRow" + index
            required property int index
            required property var modelData
            width: parent.width

            Rectangle {
                width: parent.width
                height: 1
                visible: seller.index > 0
                color: Theme.outlineVariant
            }

            Item {
                width: parent.width
                height: Math.max(name.implicitHeight, price.implicitHeight) + 16

                Text {
                    id: name
                    objectName: "sellerName"
                    y: 8
                    width: parent.width - price.width - 8
                    text: seller.modelData.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }

                // However long the price, half the row stays for the name.
                Text {
                    id: price
                    objectName: "sellerPrice"
                    y: 8
                    width: Math.min(implicitWidth, parent.width / 2)
                    elide: Text.ElideRight
                    anchors.right: parent.right
                    text: seller.modelData.price
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }

                TapHandler {
                    enabled: widget.opensMarketplace
                    onTapped: widget.marketplace(seller.modelData.origin)
                }
                KeyTap {
                    enabled: widget.opensMarketplace
                    onTapped: widget.marketplace(seller.modelData.origin)
                }
            }
        }
    }
}
