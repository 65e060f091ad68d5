import QtQuick
import Tivora.Widgets

// The stored image of a code, contained and centred: records that exist only in memory are
// read from the temporary images, the others from the stored ones.
Image {
    property string identifier
    property bool inMemory: false
    property int size: 32

    width: size
    height: size
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: true
    // Decoded no larger than shown.
    sourceSize: Qt.size(width, height)
    source: identifier.length > 0 && RecordImages.generation >= 0
            ? RecordImages.source(inMemory ? RecordImages.TempCodeObject : RecordImages.IOCodeObject, identifier) : ""
}
