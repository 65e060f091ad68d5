import QtQuick
import QtQuick.Layouts
import Tivora.Theme
import "../widgets"

// The header of a retail barcode: its code image or product picture (with an optional score
// image), its optional texts, and its icon and name with the "Created" badge for created records.
ColumnLayout {
    id: header

    property string icon
    property string name
    property string topText
    property string bottomText
    property bool showProductImage: false
    property bool isCreated: false
    property string identifier
    property bool inMemory: false
    property string scoreImageAsset
    signal imageTapped()

    spacing: 0

    Item {
        objectName: "barcodeImageBox"
        Layout.fillWidth: true
        Layout.preferredHeight: 172

        CommonCodeObjectImage {
            objectName: "barcodeImage"
            anchors.centerIn: parent
            visible: !header.showProductImage
            size: 172 - 16
            identifier: header.showProductImage ? "" : header.identifier
            inMemory: header.inMemory
            placeholder: header.icon
        }

        CommonBarcodeProductImage {
            anchors.centerIn: parent
            visible: header.showProductImage
            size: 172 - 16
            identifier: header.showProductImage ? header.identifier : ""
            inMemory: header.inMemory
        }

        Image {
            objectName: "barcodeScoreImage"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: 80
            fillMode: Image.PreserveAspectFit
            visible: header.scoreImageAsset.length > 0
            source: header.scoreImageAsset
        }

        MouseArea {
            anchors.fill: parent
            onClicked: header.imageTapped()
        }
        KeyTap { onTapped: header.imageTapped() }
    }

    Item { Layout.preferredHeight: 8 }

    Text {
        Layout.fillWidth: true
        visible: header.topText.length > 0
        text: header.topText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.onSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 2

        CommonIcon {
            visible: header.icon.length > 0
            name: header.icon
            tint: Theme.text
            size: 28
        }

        // Grows up to its natural width and wraps beyond it, so a long name never widens the
        // header and pushes the picture or the badges out of the window. The natural width is
        // rounded up: the layout's whole pixels would otherwise fall short of it and break the name.
        Text {
            objectName: "barcodeName"
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: header.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Bold
        }

        CreatedBadge {
            objectName: "barcodeCreatedBadge"
            Layout.leftMargin: 8
            visible: header.isCreated
        }

        Item { Layout.fillWidth: true }
    }

    Text {
        Layout.fillWidth: true
        visible: header.bottomText.length > 0
        text: header.bottomText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.onSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    Item { Layout.preferredHeight: 8 }
}
