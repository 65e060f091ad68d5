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
        source: picture.identifier.length > 0 && RecordImages.generation >= 0
                && RecordImages.isStored(picture.inMemory ? RecordImages.TempBarcodeProduct : RecordImages.IOBarcodeProduct, picture.identifier)
                ? RecordImages.source(picture.inMemory ? RecordImages.TempBarcodeProduct : RecordImages.IOBarcodeProduct, picture.identifier) : ""
    }

    CommonIcon {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        name: "product"
        tint: Theme.onSurfaceVariant
        size: Math.round(picture.size * 0.75)
    }
}
