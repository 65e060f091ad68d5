import QtQuick
import Tivora.Theme
import Tivora.Widgets

// The stored picture of a retail barcode's product, with a placeholder icon when it has none.
Item {
    id: picture

    property string identifier
    property bool inMemory: false
    property int size: 32

    width: size
    height: size

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        // Decoded no larger than shown.
        sourceSize: Qt.size(width, height)
        // Asked for once it has its laid-out size, so that it is decoded once, at that size.
        source: width > 0 && height > 0 && picture.identifier.length > 0 && RecordImages.generation >= 0
                && RecordImages.isStored(picture.inMemory ? RecordImages.TempBarcodeProduct : RecordImages.IOBarcodeProduct, picture.identifier)
                ? RecordImages.source(picture.inMemory ? RecordImages.TempBarcodeProduct : RecordImages.IOBarcodeProduct, picture.identifier) : ""
    }

    CommonIcon {
        anchors.centerIn: parent
        // Also for a file that cannot be shown, which the providers answer with an empty image.
        visible: !(image.status === Image.Ready && image.implicitWidth > 0)
        name: "product"
        tint: Theme.onSurfaceVariant
        size: Math.round(picture.size * 0.75)
    }
}
