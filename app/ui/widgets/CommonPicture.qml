import QtQuick
import Tivora.Theme

// A picture of the app's picture providers, fitted inside. It is asked for once it has its
// laid-out size, so that it is fetched and decoded once, at the size it is drawn. The providers
// answer a picture they cannot show with an empty one (and log why); a failing file or link of
// any other kind ends in an error: either way the fallback source stands in, and when there is
// none or it fails as well, the place-holder icon.
Item {
    id: root

    property url source
    property url fallbackSource
    // The icon shown when there is nothing to show; none when empty.
    property string placeholder
    property int placeholderSize: Math.round(Math.min(width, height) * 0.5)
    // The object names of the picture and of its fallback, for finding them.
    property string pictureName
    property string fallbackName
    readonly property bool sized: width > 0 && height > 0
    readonly property bool failed: root.source.toString().length === 0 || root.fails(picture)
    // Neither the picture nor its fallback is shown, nor on its way.
    readonly property bool empty: root.failed && (root.fallbackSource.toString().length === 0 || root.fails(fallback))

    function fails(image) {
        return image.status === Image.Error || (image.status === Image.Ready && image.implicitWidth <= 0)
    }

    Image {
        id: picture
        objectName: root.pictureName
        anchors.fill: parent
        visible: !root.failed
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        sourceSize: Qt.size(width, height)
        source: root.sized ? root.source : ""
    }

    Image {
        id: fallback
        objectName: root.fallbackName
        anchors.fill: parent
        visible: root.failed && fallback.status === Image.Ready && fallback.implicitWidth > 0
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        sourceSize: Qt.size(width, height)
        source: root.sized && root.failed && root.source.toString().length > 0 ? root.fallbackSource : ""
    }

    CommonIcon {
        objectName: "picturePlaceholder"
        anchors.centerIn: parent
        visible: name.length > 0
        // Drawn only when it shows, at a size the picture has.
        name: root.sized && root.empty ? root.placeholder : ""
        tint: Theme.onSurfaceVariant
        size: root.placeholderSize
    }
}
