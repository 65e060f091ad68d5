import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// A history row that slides open to its three actions (0.7 of its width); a full swipe past
// 0.75 asks for deletion and slides back unless it is confirmed.
Item {
    id: row

    property alias title: box.title
    property alias date: box.date
    property alias created: box.created
    property alias favorite: box.favorite
    property alias typeIcon: box.typeIcon
    property alias imageSource: box.imageSource
    property alias selectionMode: box.selectionMode
    property alias selected: box.selected
    property alias detailsKeyStop: box.detailsKeyStop
    property alias detailsInKeyList: box.detailsInKeyList
    // Which row of the list has its pane open; one at a time.
    property var openRow: null
    signal tapped()
    signal longPressed()
    signal optionsTapped()
    signal favoriteTapped()
    signal deleteTapped()
    signal fullSwipe()
    signal opened()

    readonly property real paneWidth: width * 0.7
    readonly property bool isOpen: content.x < 0

    implicitHeight: box.implicitHeight
    clip: true

    function close() { slide.to = 0; slide.restart() }
    function open() { slide.to = -paneWidth; slide.restart(); row.opened() }
    // Called with the answer of the delete confirmation that a full swipe asked for.
    function settleAfterFullSwipe(deleted) { if (!deleted) close() }

    onOpenRowChanged: if (openRow !== row && isOpen) close()
    onSelectionModeChanged: if (selectionMode) close()

    Item {
        id: content
        width: row.width
        height: box.height

        CommonCodeBox {
            id: box
            objectName: "historyCodeBox"
            width: parent.width
            showDetails: !row.selectionMode
            onTapped: row.isOpen ? row.close() : row.tapped()
            onLongPressed: row.longPressed()
            onDetailsTapped: row.optionsTapped()
        }

        DragHandler {
            id: drag
            enabled: !row.selectionMode
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            grabPermissions: PointerHandler.CanTakeOverFromItems
            property real startX: 0
            onActiveChanged: {
                if (active) {
                    slide.stop()
                    startX = content.x
                    return
                }
                if (-content.x > row.width * 0.75) {
                    slide.to = -row.width
                    slide.restart()
                    row.fullSwipe()
                } else if (-content.x > row.paneWidth / 2) {
                    row.open()
                } else {
                    row.close()
                }
            }
            onTranslationChanged: if (active) content.x = Math.max(-row.width, Math.min(0, startX + translation.x))
        }
    }

    // After the card, so that Tab reaches the actions after its chevron and Shift+Tab the other way
    // round; drawn beneath the card that slides off it.
    Row {
        id: pane
        z: -1
        // Hidden while the row is closed, so that nothing shows past the card's rounded corners.
        visible: content.x < 0
        anchors.right: parent.right
        height: box.height - 4
        width: row.paneWidth
        readonly property real actionWidth: width / 3

        CodeSlidableAction {
            objectName: "historyActionMore"
            width: pane.actionWidth; height: pane.height
            color: Theme.secondary
            label: S.current.historyActionButtonMore
            icon: "history/more"
            onTapped: { row.close(); row.optionsTapped() }
        }
        CodeSlidableAction {
            objectName: "historyActionLike"
            width: pane.actionWidth; height: pane.height
            color: Theme.primary
            label: row.favorite ? S.current.historyActionButtonUnlike : S.current.historyActionButtonLike
            icon: row.favorite ? "history/favorite_outline" : "favorite"
            onTapped: { row.close(); row.favoriteTapped() }
        }
        CodeSlidableAction {
            objectName: "historyActionDelete"
            width: pane.actionWidth; height: pane.height
            color: Theme.error
            label: S.current.historyActionButtonDelete
            icon: "delete"
            onTapped: row.deleteTapped()
        }
    }

    NumberAnimation {
        id: slide
        target: content
        property: "x"
        duration: 300
        easing.type: Easing.OutCubic
    }
}
