import QtQuick
import Tivora.Theme
import Tivora.Widgets

// The stored image of a code, contained and centred: records that exist only in memory are
// read from the temporary images, the others from the stored ones. A code without an image file
// (one that could not be drawn), or whose file cannot be shown, shows the place-holder icon of its
// type. Asked for once it has its laid-out size, so that it is decoded once, at that size.
Image {
    id: codeImage

    property string identifier
    property bool inMemory: false
    property int size: 32
    // The icon shown while there is no image to show; none when empty.
    property string placeholder

    width: size
    height: size
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: true
    // Decoded no larger than shown.
    sourceSize: Qt.size(width, height)
    source: width > 0 && height > 0 && identifier.length > 0 && RecordImages.generation >= 0
            && RecordImages.isStored(inMemory ? RecordImages.TempCodeObject : RecordImages.IOCodeObject, identifier)
            ? RecordImages.source(inMemory ? RecordImages.TempCodeObject : RecordImages.IOCodeObject, identifier) : ""

    CommonIcon {
        objectName: "codeImagePlaceholder"
        anchors.centerIn: parent
        // The providers answer a file they cannot show with an empty image.
        visible: codeImage.placeholder.length > 0 && codeImage.identifier.length > 0
                 && codeImage.status !== Image.Loading && !(codeImage.status === Image.Ready && codeImage.implicitWidth > 0)
        name: codeImage.placeholder
        tint: Theme.onSurfaceVariant
        size: Math.round(codeImage.size * 0.5)
    }
}
