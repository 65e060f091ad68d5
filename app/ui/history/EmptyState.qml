import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// What the history shows when its list is empty: a picture, a title, a text and, for some
// types, the scan and create buttons; or that the records could not be read, or that the disk had
// no room to open their stores.
Flickable {
    id: root

    property string type: "general"
    signal scanTapped()
    signal createTapped()

    readonly property bool small: width <= 375
    readonly property bool general: type === "general"
    readonly property bool search: type === "search"
    readonly property bool unreadable: type === "unreadable" || type === "noRoom"
    readonly property var texts: ({
        general: ["EmptyScreenHistoryTitle", "EmptyScreenHistoryText"],
        scanned: ["EmptyScreenHistoryScanTitle", "EmptyScreenHistoryScanText"],
        created: ["EmptyScreenHistoryCreatedTitle", "EmptyScreenHistoryCreatedText"],
        favorites: ["EmptyScreenHistoryFavoritesTitle", "EmptyScreenHistoryFavoritesText"],
        search: ["EmptyScreenHistorySearchTitle", "EmptyScreenHistorySearchText"],
        // A store that could not be read is never shown as empty; a later visit reads it again.
        unreadable: ["somethingWrongHappened", "lotterySubtitleDate"],
        noRoom: ["somethingWrongHappened", "historyNoRoom"]
    })
    readonly property bool showScan: type === "general" || type === "scanned"
    readonly property bool showCreate: type === "general" || type === "created"

    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        x: 16
        width: root.width - 32

        Item { width: 1; height: root.general ? (root.small ? 8 : 46) : (root.small ? 32 : 24) }
        Image {
            objectName: "historyEmptyPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            // The pictures show an empty history, which an unread store may not be.
            visible: !root.unreadable
            width: root.general ? (root.small ? 152 : 166) : (root.small ? 100 : 160)
            height: root.general ? (root.small ? 184 : 200) : (root.small ? 120 : 190)
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/images/" + (root.search ? "historyEmptySearch" : "historyEmptyStateIllust")
                    + (Theme.dark ? "Dark" : "") + ".png"
        }
        Item { width: 1; height: root.general ? (root.small ? 40 : 76) : (root.small ? 32 : 44) }
        Text {
            objectName: "historyEmptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: S.current[root.texts[root.type][0]]
            textFormat: Text.StyledText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Item { width: 1; height: root.general ? 16 : (root.small ? 8 : 16) }
        Text {
            objectName: "historyEmptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: S.current[root.texts[root.type][1]]
            textFormat: Text.StyledText
            color: Theme.onSurfaceVariant
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Item { width: 1; height: root.general ? (root.small ? 40 : 60) : (root.small ? 24 : 62) }
        Row {
            id: buttons
            width: parent.width
            spacing: 16
            visible: root.showScan || root.showCreate
            readonly property int count: (root.showScan ? 1 : 0) + (root.showCreate ? 1 : 0)
            readonly property real buttonWidth: count > 0 ? (width - spacing * (count - 1)) / count : 0

            CommonButton {
                objectName: "historyEmptyScan"
                visible: root.showScan
                width: buttons.buttonWidth
                label: S.current.scan
                onClicked: root.scanTapped()
            }
            CommonButton {
                objectName: "historyEmptyCreate"
                visible: root.showCreate
                width: buttons.buttonWidth
                label: S.current.myCodesScreenCreateButton
                onClicked: root.createTapped()
            }
        }
    }
}
