import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The offer's description, cut to a few lines, with "See more" leading to the marketplace when
// there is a link to open.
ResultDropdown {
    id: widget

    property string description
    property int maxLines: 5
    // Without a link to open, the text is no control and "See more" is left out.
    property bool opensMarketplace
    signal marketplace(string origin)

    title: S.current.barcodeResultPageAmzDescription

    Item {
        width: parent.width
        height: body.height

        Column {
            id: body
            objectName: "descriptionBody"
            width: parent.width

            Text {
                objectName: "descriptionText"
                width: parent.width
                text: widget.description
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: widget.maxLines
                elide: Text.ElideRight
                color: Theme.onSurfaceVariant
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }

            SectionDivider {
                width: parent.width
                visible: widget.opensMarketplace
            }

            Text {
                objectName: "seeMore"
                visible: widget.opensMarketplace
                text: S.current.barcodeResultPageAmzSeeMore
                textFormat: Text.PlainText
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }

            TapHandler {
                enabled: widget.opensMarketplace
                onTapped: widget.marketplace("descriptionMoreInfo")
            }
        }

        KeyTap {
            objectName: "descriptionMoreInfo"
            enabled: widget.opensMarketplace
            control: body
            onTapped: widget.marketplace("descriptionMoreInfo")
        }
    }
}
