import QtQuick
import Tivora.Theme

// The bold title above a product section.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: 18
    font.weight: Font.Bold
}
