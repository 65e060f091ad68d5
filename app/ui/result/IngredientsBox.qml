import QtQuick
import Tivora.Theme

// The ingredients with their allergens in bold and, for cosmetics, the period after opening.
Column {
    id: box

    // Styled text whose outside parts were escaped by the view model.
    property string ingredients
    property string period

    Text {
        objectName: "ingredientsText"
        width: box.width
        text: box.ingredients
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        color: Theme.onSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    SectionDivider {
        width: box.width
        visible: box.period.length > 0
    }

    Row {
        id: periodRow
        visible: box.period.length > 0
        spacing: 4

        GlyphBox {
            id: periodGlyph
            glyph: "glyphs/e858"
        }

        Text {
            objectName: "periodText"
            width: Math.min(implicitWidth, box.width - periodGlyph.width - periodRow.spacing)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            text: box.period
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }
}
