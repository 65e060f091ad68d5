import QtQuick
import Tivora.Theme

// Stands for a screen that is not built yet: it shows the screen's name.
Rectangle {
    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.background

    Text {
        objectName: "pageTitle"
        anchors.centerIn: parent
        text: pageScreen
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
        color: Theme.text
    }
}
