import QtQuick
import Tivora.Theme

// Shows the selected item; a tap opens the list of all items below it, a tap on an item selects
// it, reports it through `changed` and closes the list. `items` lists { value, label } and, for an
// icon before the label, `icon`; the first selection is the Mega Millions item when there is one.
// Tab reaches the selected item and, while the list is open, each item; Enter or Space takes it.
Column {
    id: dropdown

    property var items: []
    property var selectedValue: initialValue()
    property bool open: false
    signal changed(var value)

    function initialValue() {
        const megaMillions = items.find(item => item.value === "megaMillions")
        return megaMillions ? megaMillions.value : (items.length > 0 ? items[0].value : undefined)
    }
    function itemOf(value) {
        return items.find(candidate => candidate.value === value)
    }
    function choose(value) {
        selectedValue = value
        open = false
        changed(value)
    }

    width: 200

    Rectangle {
        objectName: "dropdownSelected"
        width: parent.width
        height: 44
        radius: 8
        color: Theme.surface
        border.color: dropdown.open ? Theme.primary : Theme.inputBorder

        readonly property var selectedItem: dropdown.itemOf(dropdown.selectedValue)

        CommonIcon {
            id: selectedIcon
            objectName: "dropdownSelectedIcon"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: name.length > 0
            width: visible ? size : 0
            name: parent.selectedItem && parent.selectedItem.icon ? parent.selectedItem.icon : ""
            tint: Theme.primary
            size: 20
        }

        Text {
            anchors.left: selectedIcon.right
            anchors.leftMargin: selectedIcon.visible ? 8 : 0
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            text: parent.selectedItem ? parent.selectedItem.label : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }

        CommonIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_down"
            tint: Theme.text
            size: 20
            rotation: dropdown.open ? 180 : 0
        }

        TapHandler {
            onTapped: dropdown.open = !dropdown.open
        }
        KeyTap {
            id: selectedKeys
            onTapped: dropdown.open = !dropdown.open
        }
    }

    Rectangle {
        objectName: "dropdownList"
        width: parent.width
        height: dropdown.open ? list.implicitHeight : 0
        clip: true
        radius: 8
        color: Theme.surface
        border.color: height > 0 ? Theme.inputBorder : "transparent"

        Behavior on height {
            NumberAnimation { duration: 150 }
        }

        Column {
            id: list
            width: parent.width

            Repeater {
                model: dropdown.items

                Column {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool isSelected: modelData.value === dropdown.selectedValue

                    width: list.width

                    Rectangle {
                        visible: entry.index > 0
                        x: 12
                        width: parent.width - 24
                        height: 1
                        color: Theme.outlineVariant
                    }

                    Rectangle {
                        objectName: "dropdownItem" + entry.index
                        width: parent.width
                        height: itemText.implicitHeight + 16
                        color: entry.isSelected ? Theme.surfaceContainer : "transparent"

                        Behavior on color {
                            ColorAnimation { duration: 150; easing.type: Easing.Linear }
                        }

                        CommonIcon {
                            id: itemIcon
                            objectName: "dropdownItemIcon" + entry.index
                            anchors.left: parent.left
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            visible: name.length > 0
                            width: visible ? size : 0
                            name: entry.modelData.icon ? entry.modelData.icon : ""
                            tint: Theme.primary
                            size: 20
                        }

                        Text {
                            id: itemText
                            anchors.left: itemIcon.right
                            anchors.leftMargin: itemIcon.visible ? 8 : 0
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: entry.isSelected ? Font.Bold : Font.Normal
                        }

                        TapHandler {
                            onTapped: dropdown.choose(entry.modelData.value)
                        }
                        // The closed list takes no keys; an item taken from them leaves them on
                        // the selected item.
                        KeyTap {
                            enabled: dropdown.open
                            outset: -2
                            radius: 6
                            onTapped: {
                                selectedKeys.forceActiveFocus(Qt.TabFocusReason)
                                dropdown.choose(entry.modelData.value)
                            }
                        }
                    }
                }
            }
        }
    }
}
