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

    // The title keeps 8 from the leading item and from the actions. It stands centred on the bar
    // when it fits there, else it moves away from the wider side rather than being cut.
    readonly property real titleLeft: leadingHolder.x + leadingHolder.width + 8
    readonly property real titleRight: actionRow.x - 8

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
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, bar.titleRight - bar.titleLeft))
        x: Math.max(bar.titleLeft, Math.min((bar.width - width) / 2, bar.titleRight - width))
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
