import QtQuick
import Tivora.Theme
import "../widgets"

// The header of a marketplace offer: a carousel of its pictures with dots, its texts and rating.
Column {
    id: header

    // The stored product picture first, then the picture links.
    property var pictures: []
    // Shown in place of a stored product picture that cannot be loaded.
    property string fallbackPicture
    property string name
    property string topText
    property string bottomText
    property string rating
    signal imageTapped()

    Rectangle {
        objectName: "productCarousel"
        width: header.width
        height: 156 + 16
        color: Theme.surfaceContainer

        ListView {
            id: pages
            objectName: "carouselPages"
            y: 8
            width: parent.width
            height: 156
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // The pages are made once the list has its width: made at none, every page would stand
            // in view and fetch its picture. Then only the page in view and its neighbours are
            // made, each fetching its picture as it comes.
            readonly property bool laidOut: width > 0
            model: laidOut ? header.pictures : []
            cacheBuffer: Math.max(0, Math.round(width / 2))

            delegate: CommonPicture {
                required property int index
                required property string modelData
                width: pages.width
                height: pages.height
                pictureName: "carouselPicture" + index
                fallbackName: "carouselFallback" + index
                source: modelData
                // The stored product picture gives way to the code image.
                fallbackSource: index === 0 ? header.fallbackPicture : ""
                placeholder: "product"

                // Within the list, which takes the presses that reach it: a click opens the
                // pictures, a drag swipes them.
                MouseArea {
                    anchors.fill: parent
                    onClicked: header.imageTapped()
                }
            }
        }

        Row {
            id: dots
            objectName: "carouselDots"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10

            // However many pictures, the dots fit the width: beyond a slot of 10 each, the slots
            // narrow and the dots shrink and overlap, the current one kept whole on top.
            readonly property real slot: Math.min(10, parent.width / Math.max(1, header.pictures.length))

            Repeater {
                model: header.pictures.length

                Item {
                    required property int index
                    width: dots.slot
                    height: 6
                    z: index === pages.currentIndex ? 1 : 0

                    Rectangle {
                        anchors.centerIn: parent
                        width: index === pages.currentIndex ? 6 : Math.max(2, Math.min(6, dots.slot * 0.6))
                        height: width
                        radius: width / 2
                        color: index === pages.currentIndex ? Theme.primary : Theme.outlineVariant
                    }
                }
            }
        }

        // The padding above and below the list.
        TapHandler {
            onTapped: header.imageTapped()
        }
        KeyTap { onTapped: header.imageTapped() }
    }

    Item { width: 1; height: 8 }

    Item {
        width: header.width
        height: Math.max(texts.implicitHeight, ratingRow.implicitHeight)

        Column {
            id: texts
            width: parent.width - (ratingRow.visible ? ratingRow.width + 8 : 0)

            Text {
                width: parent.width
                visible: header.topText.length > 0
                text: header.topText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }

            Text {
                objectName: "productName"
                width: parent.width
                text: header.name
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Bold
            }

            Text {
                width: parent.width
                visible: header.bottomText.length > 0
                text: header.bottomText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }

        Row {
            id: ratingRow
            objectName: "headerRatingRow"
            anchors.right: parent.right
            visible: header.rating.length > 0
            spacing: 4

            // However long the rating, half the width stays for the texts.
            Text {
                objectName: "headerRating"
                width: Math.min(implicitWidth, header.width / 2 - ratingRow.spacing - ratingGlyph.width)
                elide: Text.ElideRight
                text: header.rating
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }

            CommonIcon {
                id: ratingGlyph
                anchors.verticalCenter: parent.verticalCenter
                name: "glyphs/e844"
                tint: Theme.primary
                size: 16
            }
        }
    }

    Item { width: 1; height: 8 }
}
