import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The offer's user rating as five stars and a number, leading to the marketplace when there is a
// link to open.
ResultDropdown {
    id: widget

    // Five glyph names.
    property var stars: []
    property string rating
    // Without a link to open, the row is no control and shows no link glyph.
    property bool opensMarketplace
    signal marketplace(string origin)

    title: S.current.barcodeResultPageUserReviews

    Item {
        id: scoreBody
        objectName: "scoreBody"
        width: parent.width
        height: 24

        Row {
            spacing: 12

            Row {
                id: stars
                objectName: "stars"
                Repeater {
                    model: widget.stars
                    CommonIcon {
                        objectName: "star" + index
                        required property int index
                        required property string modelData
                        name: modelData
                        tint: Theme.primary
                        size: 24
                    }
                }
            }

            // However long the rating, it stops short of the link glyph.
            Text {
                objectName: "ratingText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, scoreBody.width - stars.width - 12 - linkGlyph.width - 8)
                elide: Text.ElideRight
                text: widget.rating
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }

        CommonIcon {
            id: linkGlyph
            objectName: "scoreLinkGlyph"
            anchors.right: parent.right
            anchors.top: parent.top
            visible: widget.opensMarketplace
            name: "glyphs/e837"
            tint: Theme.primary
            size: 24
        }

        TapHandler {
            enabled: widget.opensMarketplace
            onTapped: widget.marketplace("score")
        }
        KeyTap {
            enabled: widget.opensMarketplace
            onTapped: widget.marketplace("score")
        }
    }
}
