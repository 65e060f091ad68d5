import QtQuick
import Tivora.Theme
import "../widgets"

// One expandable card of the creation menu; it starts expanded and keeps its state only while
// the menu lives.
Rectangle {
    id: section

    property string title
    property var buttons: []
    property real buttonGap: 0
    property bool expanded: true
    signal tapped(string type)

    height: column.height
    radius: 12
    color: Theme.surface
    border.width: 1
    border.color: Theme.primaryContainer

    Column {
        id: column
        width: parent.width

        Item {
            objectName: "sectionHeader"
            width: parent.width
            height: 56

            Text {
                objectName: "sectionTitle"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.right: arrow.left
                anchors.verticalCenter: parent.verticalCenter
                text: section.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTheme.headlineSmall.pixelSize
                font.weight: Theme.textTheme.headlineSmall.weight
            }

            CommonIcon {
                id: arrow
                objectName: "sectionArrow"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                name: "creation/e805"
                tint: Theme.primary
                size: 28
                rotation: section.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.Linear } }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: section.expanded = !section.expanded
            }

            KeyTap {
                onTapped: section.expanded = !section.expanded
            }
        }

        Rectangle {
            visible: section.expanded
            width: parent.width
            height: 1
            color: Theme.primaryContainer
        }

        Item {
            visible: section.expanded
            width: parent.width
            height: visible ? grid.height + 32 : 0

            // Rows of three: the gap between two buttons fills the card's width.
            Grid {
                id: grid
                objectName: "sectionButtons"
                // Each button reaches into the gaps beside it, short of the card's edge, so that
                // long names have room; the glyphs keep their places.
                readonly property real reach: Math.max(0, section.buttonGap - 6)
                x: 16 - reach / 2
                y: 16
                width: parent.width - 32 + reach
                columns: 3
                columnSpacing: section.buttonGap - reach
                rowSpacing: 28

                Repeater {
                    model: section.buttons
                    CreateCodeButton {
                        objectName: "createCode_" + modelData.type
                        width: 84 + grid.reach
                        label: modelData.label
                        icon: modelData.icon
                        onTapped: section.tapped(modelData.type)
                    }
                }
            }
        }
    }
}
