import QtQuick
import Tivora.Theme
import "../../widgets"

// The calendar glyph inside the forms' date fields.
CommonIcon {
    name: "glyphs/e80e"
    size: 20
    tint: Theme.onSurfaceVariant
}
