import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The sort button, a divider, then one button per filter; faded and untouchable while selecting.
Item {
    id: bar

    property int activeFilter: 0
    property bool enabledFlag: true
    signal filterChosen(int filter)
    signal sortTapped()

    implicitHeight: 40
    opacity: enabledFlag ? 1.0 : 0.3
    enabled: enabledFlag

    readonly property var filters: [
        { label: S.current.Historyitem1, icon: "history/all" },
        { label: S.current.Historyitem2, icon: "history/scanned" },
        { label: S.current.Historyitem3, icon: "history/created" },
        { label: S.current.Historyitem4, icon: "favorite" }
    ]

    component FilterButton: Rectangle {
        id: button
        property string label
        property string icon
        property bool selected: false
        signal tapped()

        height: 40
        width: content.implicitWidth + 16
        radius: 8
        color: selected ? Theme.primaryContainer : "transparent"
        border.width: 1
        border.color: selected ? Theme.primary : Theme.outlineVariant

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            CommonIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: button.icon
                tint: button.selected ? Theme.primary : Theme.text
                size: 20
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.label.length > 0
                text: button.label
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: button.selected ? Font.Bold : Font.Normal
            }
        }
        TapHandler { onTapped: button.tapped() }
        // The list clips at the buttons' height: the outline stands within them.
        KeyTap {
            outset: -2
            radius: 6
            onTapped: button.tapped()
        }
    }

    ListView {
        id: filterList
        objectName: "historyFilterList"
        anchors.fill: parent
        orientation: ListView.Horizontal
        leftMargin: 16
        rightMargin: 16
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: bar.filters.length + 2

        HorizontalWheelScroll { flickable: filterList }

        delegate: Loader {
            required property int index
            sourceComponent: index === 0 ? sortButton : index === 1 ? divider : filterButton
            Component {
                id: sortButton
                FilterButton {
                    objectName: "historySortButton"
                    icon: "history/sort"
                    onTapped: bar.sortTapped()
                }
            }
            Component {
                id: divider
                Item {
                    width: 1
                    height: 40
                    Rectangle {
                        y: 3
                        width: 1
                        height: 34
                        radius: 11
                        color: Theme.outline
                    }
                }
            }
            Component {
                id: filterButton
                FilterButton {
                    objectName: "historyFilter" + (index - 2)
                    label: bar.filters[index - 2].label
                    icon: bar.filters[index - 2].icon
                    selected: bar.activeFilter === index - 2
                    onTapped: bar.filterChosen(index - 2)
                }
            }
        }
    }
}
