import QtQuick
import Tivora.Theme

// The allergen row of food and cosmetic products: up to three columns that scroll sideways.
Flickable {
    id: row

    // Each {title, glyph, value, divider}.
    property var columns: []

    implicitHeight: content.height
    contentWidth: content.width
    contentHeight: content.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: content

        Repeater {
            model: row.columns

            Row {
                id: entry
                objectName: "allergenColumn" + index
                required property int index
                required property var modelData

                Column {
                    id: column
                    width: Math.max(100, Math.min(164, Math.max(heading.implicitWidth, value.implicitWidth)))
                    spacing: 4

                    Row {
                        id: heading
                        spacing: 4

                        GlyphBox { glyph: entry.modelData.glyph }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.title
                            textFormat: Text.PlainText
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.Bold
                        }
                    }

                    Text {
                        id: value
                        objectName: "allergenValue"
                        width: column.width
                        text: entry.modelData.value
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 5
                        elide: Text.ElideRight
                        color: Theme.onSurfaceVariant
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }

                Item {
                    objectName: "allergenDivider"
                    width: 33
                    height: column.height
                    visible: entry.modelData.divider

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 1
                        height: parent.height
                        color: Theme.outlineVariant
                    }
                }
            }
        }
    }
}
