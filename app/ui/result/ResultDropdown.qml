import QtQuick
import Tivora.Theme
import "../widgets"

// A collapsible panel of a product section: its title row toggles it; it starts open.
Column {
    id: dropdown

    property string title
    property bool open: true
    default property alias content: holder.data

    Item {
        objectName: "dropdownRow"
        width: dropdown.width
        height: Math.max(48, titleText.implicitHeight + 16)

        Text {
            id: titleText
            x: 12
            width: parent.width - 24 - chevron.width - 8
            anchors.verticalCenter: parent.verticalCenter
            text: dropdown.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }

        CommonIcon {
            id: chevron
            objectName: "dropdownChevron"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "glyphs/e805"
            tint: Theme.primary
            size: 24
            rotation: dropdown.open ? 180 : 0

            Behavior on rotation {
                NumberAnimation { duration: 200; easing.type: Easing.Linear }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: dropdown.open = !dropdown.open
        }
        KeyTap { onTapped: dropdown.open = !dropdown.open }
    }

    Rectangle {
        width: dropdown.width
        height: 1
        visible: dropdown.open
        color: Theme.outlineVariant
    }

    Item {
        objectName: "dropdownBody"
        width: dropdown.width
        height: holder.implicitHeight + 24
        visible: dropdown.open

        Column {
            id: holder
            x: 12
            y: 12
            width: parent.width - 24
        }
    }
}
