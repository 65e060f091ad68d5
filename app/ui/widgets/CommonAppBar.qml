import QtQuick
import Tivora.Theme

// The bar of every screen: an optional leading item, the title centred in bold, the actions
// at the trailing side; no elevation and no bottom border.
Rectangle {
    id: bar

    property string title
    property alias leading: leadingHolder.data
    default property alias actions: actionRow.data

    implicitWidth: 390
    implicitHeight: 56
    color: Theme.background

    readonly property real sideWidth: Math.max(leadingHolder.childrenRect.width, actionRow.width)

    Item {
        id: leadingHolder
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    Text {
        objectName: "appBarTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bar.width - 2 * (bar.sideWidth + 24))
        text: bar.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Bold
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        layoutDirection: Qt.application.layoutDirection
    }
}
