import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The offer's description, cut to a few lines, with "See more" leading to the marketplace.
ResultDropdown {
    id: widget

    property string description
    property int maxLines: 5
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

            SectionDivider { width: parent.width }

            Text {
                text: S.current.barcodeResultPageAmzSeeMore
                textFormat: Text.PlainText
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }

            TapHandler {
                onTapped: widget.marketplace("descriptionMoreInfo")
            }
        }

        KeyTap {
            objectName: "descriptionMoreInfo"
            control: body
            onTapped: widget.marketplace("descriptionMoreInfo")
        }
    }
}
