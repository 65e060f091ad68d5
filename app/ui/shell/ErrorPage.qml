import QtQuick
import Tivora.Theme

// The page of a location that names no route.
Rectangle {
    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "errorPage"
    color: Theme.background

    Text {
        objectName: "errorLocation"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: pageLocation
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.error
    }
}
