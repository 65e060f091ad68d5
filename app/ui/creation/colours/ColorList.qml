import QtQuick
import Tivora.Theme
import "../../widgets"

// One palette row: a ring marks the selected colour; a colour equal to the sheet's surface gets a
// thin outline so that it stays visible. From the keyboard the row is one stop: Left and Right go
// from swatch to swatch, starting at the selected one, and Enter or Space selects.
CommonKeyList {
    id: list

    property var colors: []
    property int selectedIndex: 0
    signal tapped(int index)

    height: 54
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    model: colors
    onRowTaken: index => tapped(index)

    HorizontalWheelScroll { flickable: list }

    // The selected colour is kept in view: the preselected one arrives once the code is loaded,
    // and may stand beyond the row's width.
    function revealSelected() {
        if (count > selectedIndex && width > 0)
            positionViewAtIndex(selectedIndex, ListView.Contain)
    }
    // The keys start at the selected colour.
    function standAtSelected() {
        if (count > selectedIndex)
            currentIndex = selectedIndex
        revealSelected()
    }
    onSelectedIndexChanged: standAtSelected()
    onCountChanged: standAtSelected()
    onWidthChanged: revealSelected()
    Component.onCompleted: standAtSelected()

    delegate: Item {
        objectName: list.objectName + "_" + index
        width: 54 + 15 + (index === list.count - 1 ? 15 : 0)
        height: 54

        Rectangle {
            id: ring
            x: 15
            width: 54
            height: 54
            radius: 27
            color: "transparent"
            border.width: 3
            border.color: index === list.selectedIndex ? Theme.primary : "transparent"

            Rectangle {
                objectName: "swatch"
                anchors.fill: parent
                anchors.margins: 3
                radius: width / 2
                color: modelData
                border.width: 1
                border.color: Qt.colorEqual(modelData, Theme.surface) ? Theme.scrim : "transparent"
            }
        }

        KeyListRowFrame {
            control: ring
            anchors.margins: -3
            radius: 30
        }

        MouseArea {
            anchors.fill: ring
            cursorShape: Qt.PointingHandCursor
            onClicked: list.tapped(index)
        }
    }
}
