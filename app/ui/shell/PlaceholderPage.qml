import QtQuick
import Tivora.L10n
import Tivora.Theme

// Stands for a screen that is not built yet: it shows its route's title.
Rectangle {
    property string pageLocation
    property string pageScreen
    property string pageTitleKey
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.background

    Text {
        objectName: "pageTitle"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: S.current[pageTitleKey]
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
        color: Theme.text
    }
}
