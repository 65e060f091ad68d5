import QtQuick
import Tivora.L10n
import Tivora.Theme

// The bar of the history's selection mode: delete and export, evenly spaced.
Rectangle {
    id: bar

    property bool actionsEnabled: true
    signal deleteTapped()
    signal exportTapped()

    implicitWidth: 390
    implicitHeight: row.implicitHeight + 24
    color: Theme.surface

    Row {
        id: row
        anchors.centerIn: parent
        readonly property real slot: bar.width / 2

        Item {
            width: row.slot
            implicitHeight: deleteItem.implicitHeight
            CommonSelectionBottomBarItem {
                id: deleteItem
                objectName: "selectionDelete"
                anchors.centerIn: parent
                icon: "delete"
                label: S.current["delete"]
                enabled: bar.actionsEnabled
                onTapped: bar.deleteTapped()
            }
        }
        Item {
            width: row.slot
            implicitHeight: exportItem.implicitHeight
            CommonSelectionBottomBarItem {
                id: exportItem
                objectName: "selectionExport"
                anchors.centerIn: parent
                icon: "export"
                label: S.current["export"]
                enabled: bar.actionsEnabled
                onTapped: bar.exportTapped()
            }
        }
    }
}
