import QtQuick
import Tivora.Theme

// The tab shell's bottom bar: one item per visible tab, and the bump sliding under the selected one.
Rectangle {
    id: bar

    property var tabs: []
    property int currentTab
    property int selectedPosition
    property real bottomInset: 0
    signal tabTapped(int tab)

    readonly property bool smallScreen: width <= 375
    readonly property real itemWidth: tabs.length > 0 ? width / tabs.length : 0

    height: bottomInset + (smallScreen ? 72 : 62)
    color: Theme.surfaceBright

    ArcIndicator {
        objectName: "arcIndicator"
        color: Theme.surfaceBright
        x: bar.itemWidth * bar.selectedPosition + bar.itemWidth / 2
        y: 0

        Behavior on x {
            NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0] }
        }
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: bar.tabs

            RoundedBottomAppBarItem {
                objectName: "tabItem" + modelData.tab
                width: bar.itemWidth
                height: bar.height - bar.bottomInset
                tab: modelData.tab
                labelKey: modelData.labelKey
                icon: modelData.icon
                isSelected: modelData.tab === bar.currentTab
                onTapped: bar.tabTapped(modelData.tab)
            }
        }
    }
}
