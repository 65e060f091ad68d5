import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "tivoraWindow"
    width: 390
    height: 844
    visible: true
    title: Qt.application.displayName

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"

        Text {
            objectName: "appName"
            anchors.centerIn: parent
            text: Qt.application.displayName
            font.pixelSize: 32
            font.bold: true
            color: "#000000"
        }
    }
}
