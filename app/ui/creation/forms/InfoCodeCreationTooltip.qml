import QtQuick
import Tivora.Theme
import "../../widgets"

// A full-width note over a form: the information glyph and a text.
Rectangle {
    id: tooltip

    property string text

    height: row.implicitHeight + 24
    radius: 8
    color: Theme.surfaceContainer

    Row {
        id: row
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        CommonIcon {
            name: "glyphs/e829"
            tint: Theme.onSurfaceVariant
            size: 20
        }
        Text {
            width: row.width - 28
            text: tooltip.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.onSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
