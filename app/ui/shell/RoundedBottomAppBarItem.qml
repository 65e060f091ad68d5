import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// One tab of the bottom bar: a round icon above its label; a stop of Tab after the page above it.
Item {
    id: item

    property int tab
    property string labelKey
    property string icon
    property bool isSelected
    signal tapped()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 6
        spacing: 2

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            radius: 16
            color: item.isSelected ? Theme.primary : Theme.surfaceBright

            Image {
                anchors.centerIn: parent
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: "image://icon/" + item.icon + "/" + String(item.isSelected ? Theme.surface : Theme.onInverseSurface).substring(1)
            }
        }

        Text {
            objectName: "tabLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: S.current[item.labelKey]
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: item.isSelected ? Font.Bold : Font.Normal
            color: item.isSelected ? Theme.primary : Theme.onInverseSurface
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            // The keys on a tab come along to the one clicked, as Enter there would leave them.
            for (let up = item.Window.activeFocusItem; up; up = up.parent) {
                if (up === item.parent) {
                    keys.forceActiveFocus(Qt.MouseFocusReason)
                    break
                }
            }
            item.tapped()
        }
    }

    // The tab fills the bar to the window's edges: its outline stands within it.
    KeyTap {
        id: keys
        outset: -2
        onTapped: item.tapped()
    }
}
