import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// A barcode without product data: the lookup found nothing (scan another code) or was never
// answered (try again).
Column {
    id: empty

    // See ProductSectionContents::empty.
    property var section: ({})
    signal retry()
    signal scanAgain()

    SectionTitle {
        width: empty.width
        text: S.current.ResultTitleProductInformation
    }

    Item { width: 1; height: 16 }

    Row {
        width: empty.width
        spacing: 2

        CommonIcon {
            name: "glyphs/e829"
            tint: Theme.onSurfaceVariant
            size: 14
            y: 2
        }

        Text {
            width: parent.width - 16
            text: S.current.barcodeResultPageNoResultFoundBody
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }

    Item { width: 1; height: 16 }

    Rectangle {
        objectName: "emptyProductCard"
        width: empty.width
        height: card.implicitHeight + 32
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Theme.outline

        Column {
            id: card
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 20

            GlyphBox {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: empty.section.glyph || ""
                glyphSize: 24
                padding: 8
                radius: 10
            }

            Text {
                objectName: "emptyProductTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: empty.section.title || ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
            }

            Text {
                objectName: "emptyProductText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: empty.section.text || ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }

            CommonButton {
                objectName: "emptyProductButton"
                width: parent.width
                buttonType: "outlined"
                label: empty.section.button || ""
                onClicked: empty.section.retrieved ? empty.scanAgain() : empty.retry()
            }
        }
    }

    Item { width: 1; height: 20 }
}
