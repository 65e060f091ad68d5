import QtQuick

// One of the app's SVG icons (assets/icons), drawn in a colour of the theme.
Image {
    property string name
    property color tint
    property int size: 24

    width: size
    height: size
    sourceSize: Qt.size(size, size)
    // A bare name is one of the kit's icons; others name their folder under the icons.
    source: name.length > 0 ? "image://icon/" + (name.indexOf("/") < 0 ? "widgets/" : "") + name + "/" + tint.toString().substring(1) : ""
}
