import QtQuick
import Tivora.Theme

// A section's title: 24 above, 16 below.
Item {
    id: section

    property string title

    implicitHeight: 24 + label.implicitHeight + 16

    Text {
        id: label
        y: 24
        width: parent.width
        text: section.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textTheme.titleLarge.pixelSize
        font.weight: Theme.textTheme.titleLarge.weight
        font.letterSpacing: Theme.textTheme.titleLarge.letterSpacing
    }
}
