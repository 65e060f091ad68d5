import QtQuick
import Tivora.Theme

// A country's flag image, or its two-letter code in a rounded box when there is no image.
Item {
    id: root

    property string code
    property string source
    property int size: 40

    width: size
    height: Math.round(size * 0.75)

    Image {
        objectName: "countryFlagImage"
        anchors.fill: parent
        visible: root.source.length > 0
        source: root.source
        sourceSize: Qt.size(root.width * 2, root.height * 2)
        asynchronous: true
        fillMode: Image.PreserveAspectFit
    }

    Rectangle {
        objectName: "countryFlagCode"
        anchors.fill: parent
        visible: root.source.length === 0
        radius: 4
        color: Theme.surfaceContainer
        border.width: 1
        border.color: Theme.outlineVariant

        Text {
            anchors.centerIn: parent
            text: root.code
            textFormat: Text.PlainText
            color: Theme.onSurface
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(root.size * 0.3)
            font.weight: Font.Bold
        }
    }
}
