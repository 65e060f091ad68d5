import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The offer's user rating as five stars and a number, leading to the marketplace.
ResultDropdown {
    id: widget

    // Five glyph names.
    property var stars: []
    property string rating
    signal marketplace(string origin)

    title: S.current.barcodeResultPageUserReviews

    Item {
        objectName: "scoreBody"
        width: parent.width
        height: 24

        Row {
            spacing: 12

            Row {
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

            Text {
                objectName: "ratingText"
                anchors.verticalCenter: parent.verticalCenter
                text: widget.rating
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }

        CommonIcon {
            anchors.right: parent.right
            anchors.top: parent.top
            name: "glyphs/e837"
            tint: Theme.primary
            size: 24
        }

        TapHandler {
            onTapped: widget.marketplace("score")
        }
    }
}
