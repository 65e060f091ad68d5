import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The sort sheet: the four orders, the stored one marked; each is a stop of Tab and the arrows,
// chosen with Enter or Space. It opens with the keys on the stored order, so Enter keeps it.
CommonRowActionsBottomModal {
    id: sheet
    objectName: "historySortSheet"

    property int selectedSort: 0
    signal sortChosen(int sort)

    title: S.current.ButtonsheetHistoryTitle

    onOpened: {
        const current = orders.itemAt(selectedSort)
        if (current)
            current.takeKeys()
    }

    Repeater {
        id: orders
        model: [
            { label: S.current.ButtonsheetHistoryItem1, icon: "history/newest" },
            { label: S.current.ButtonsheetHistoryItem2, icon: "history/oldest" },
            { label: S.current.ButtonsheetHistoryItem3, icon: "history/title_asc" },
            { label: S.current.ButtonsheetHistoryItem4, icon: "history/title_desc" }
        ]
        delegate: Rectangle {
            required property int index
            required property var modelData
            objectName: "historySort" + index
            function takeKeys() { keys.forceActiveFocus(Qt.TabFocusReason) }
            x: 16
            width: sheet.width - 32
            height: 44
            radius: 8
            color: index === sheet.selectedSort ? Theme.primaryContainer : "transparent"

            CommonIcon {
                id: sortIcon
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: modelData.icon
                tint: index === sheet.selectedSort ? Theme.primary : Theme.text
            }
            Text {
                anchors.left: sortIcon.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: index === sheet.selectedSort ? Font.Bold : Font.Normal
            }
            TapHandler { onTapped: sheet.sortChosen(index) }
            KeyTap {
                id: keys
                onTapped: sheet.sortChosen(index)
            }
        }
    }
}
