import QtQuick
import QtQuick.Controls
import Tivora.History
import Tivora.L10n
import Tivora.Shell
import Tivora.Theme
import "../ads"
import "../widgets"

// The history tab: every stored scanned and created code, with filters, search, sorting, swipe
// actions per row and a selection mode with its bottom bar.
Rectangle {
    id: screen
    objectName: "page:" + pageLocation

    property string pageLocation
    property string pageScreen
    property var pageExtra
    // The system's bottom inset; the desktop window has none.
    property real systemBottomInset: 0

    readonly property alias model: history
    property var openRow: null

    color: Theme.background

    // The desktop's system back (Escape) leaves the selection as its Done does, then the search as
    // its Cancel does; with neither, the tab's first page stays.
    function systemBack() {
        if (history.isSelectActive)
            history.tapDone()
        else if (history.isSearchActive)
            appBar.cancelSearching()
        else
            AppRouter.back()
    }

    HistoryScreenModel {
        id: history
        onDeleteConfirmationRequested: row => deleteDialog.ask(row)
    }

    Column {
        id: body
        anchors.fill: parent
        visible: history.loaded

        HistoryAppBar {
            id: appBar
            objectName: "historyAppBar"
            width: parent.width
            title: S.current.history
            dbIsEmpty: history.dbIsEmpty
            isSelectActive: history.isSelectActive
            isSearchActive: history.isSearchActive
            recordCount: history.recordCount
            allSelected: history.allSelected
            searchText: history.searchText
            onToggleSelection: history.tapSelect()
            onSelectAll: history.tapSelectAll()
            onDone: history.tapDone()
            onToggleSearch: history.toggleSearch()
            onSearchChanged: text => history.changeSearch(text)
            onCancelSearch: history.cancelSearch()
        }

        Item { width: 1; height: 16 }

        FilterBar {
            id: filterBar
            objectName: "historyFilterBar"
            width: parent.width
            visible: !history.dbIsEmpty && !history.isSearchActive
            activeFilter: history.filterType
            enabledFlag: !history.isSelectActive
            onFilterChosen: filter => history.chooseFilter(filter)
            onSortTapped: if (history.requestSort()) sortSheet.open()
        }

        Item { width: 1; height: 16; visible: filterBar.visible }

        // What could be read is listed; that some records are missing, or that the disk had no room
        // to open their store, is said here for as long.
        Item {
            width: parent.width
            height: unreadNotice.height + 16
            visible: history.someRecordsUnread

            Rectangle {
                id: unreadNotice
                objectName: "historyUnreadNotice"
                x: 16
                width: parent.width - 32
                height: unreadText.implicitHeight + 16
                radius: 8
                color: Theme.errorContainer

                Text {
                    id: unreadText
                    objectName: "historyUnreadText"
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: history.storeNoRoom ? S.current.historyNoRoom : S.current.historySomeRecordsUnread
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
            }
        }

        Item {
            width: parent.width
            id: listArea
            height: body.height - appBar.height - 16 - (filterBar.visible ? filterBar.height + 16 : 0) - banner.height
                    - (history.someRecordsUnread ? unreadNotice.height + 16 : 0)

            EmptyState {
                objectName: "historyEmptyState"
                anchors.fill: parent
                visible: history.recordCount === 0
                type: history.emptyStateType
                onScanTapped: history.tapScan()
                onCreateTapped: history.tapCreate()
            }

            // Tab stops on the list once, the arrows walk its rows and Enter or Space takes the
            // current one; Tab then stops on that row's details chevron.
            CommonKeyList {
                id: list
                objectName: "historyList"
                anchors.fill: parent
                // The selection bar stands over the page's bottom: the list ends above it, so that
                // the rows the arrows walk to are not hidden under it.
                anchors.bottomMargin: selectionBar.visible
                                      ? Math.max(0, body.y + listArea.y + listArea.height - selectionBar.y) : 0
                visible: history.recordCount > 0
                clip: true
                model: history.records
                boundsBehavior: Flickable.StopAtBounds
                // The arrows pressed on a row's chevron move to another row: the keys go back to
                // the list, whose current row then has the chevron that Tab stops on. A row slid
                // open is the current one, so that Tab reaches its actions right after its
                // chevron: another row becoming current slides it shut.
                onCurrentIndexChanged: {
                    if (screen.openRow && screen.openRow.isOpen && !inCurrentRow(screen.openRow))
                        screen.openRow.close()
                    if (activeFocus)
                        Qt.callLater(keysOnTheList)
                }
                // Keys coming back (Tab, a closed sheet) land on the list's row, not on a chevron
                // of another row that the list remembers from last time.
                onActiveFocusChanged: if (activeFocus) Qt.callLater(keysOnTheList)
                // A chevron of a row that is no longer current gives up the keys; the list, whose
                // focus it held, takes them.
                function keysOnTheList() {
                    const focused = Window.activeFocusItem
                    if (activeFocus && focused && focused !== list && !inCurrentRow(focused))
                        focused.focus = false
                }
                function inCurrentRow(part) {
                    for (let up = part; up && up !== list; up = up.parent) {
                        if (up === currentItem)
                            return true
                    }
                    return false
                }
                // Another search, filter or order lists its rows from the first, wherever the wheel
                // or the keys left the list; the row kept current for the keys is shown when they
                // come to it, at once when they are on the list. A new order starts the keys at the
                // first row, its rows being others.
                Connections {
                    target: history.records
                    function onAnotherQueryListed(rowsKept) {
                        // The rows' changes first, which move the current row with its record.
                        list.forceLayout()
                        if (!rowsKept)
                            list.currentIndex = 0
                        if (list.activeFocus && list.currentIndex >= 0)
                            list.positionViewAtIndex(list.currentIndex, ListView.Contain)
                        else
                            list.positionViewAtBeginning()
                    }
                }
                onRowTaken: index => {
                    const entry = list.itemAtIndex(index)
                    if (entry)
                        history.tapRow(index, entry.row)
                }
                footer: Item {
                    width: list.width
                    height: history.isSelectActive ? screen.systemBottomInset + 80 : 16
                }
                delegate: Item {
                    id: entry
                    required property int index
                    required property string title
                    required property date date
                    required property bool created
                    required property bool favorite
                    required property string typeIcon
                    required property url imageSource
                    required property bool selected
                    readonly property alias row: historyRow
                    width: list.width
                    height: historyRow.height + 1

                    HistoryRow {
                        id: historyRow
                        objectName: "historyRow" + entry.index
                        width: parent.width
                        title: entry.title
                        date: entry.date
                        created: entry.created
                        favorite: entry.favorite
                        typeIcon: entry.typeIcon
                        imageSource: entry.imageSource
                        selectionMode: history.isSelectActive
                        selected: entry.selected
                        detailsKeyStop: entry.ListView.isCurrentItem
                        detailsInKeyList: true
                        openRow: screen.openRow
                        onOpened: {
                            screen.openRow = historyRow
                            list.currentIndex = entry.index
                        }
                        onTapped: history.tapRow(entry.index, historyRow)
                        onLongPressed: history.longPressRow(entry.index)
                        onOptionsTapped: history.rowOptions(entry.index, historyRow)
                        onFavoriteTapped: history.toggleFavorite(entry.index)
                        onDeleteTapped: history.requestDelete(entry.index)
                        onFullSwipe: {
                            deleteDialog.swipedRow = historyRow
                            history.requestDelete(entry.index)
                        }
                    }
                    Rectangle {
                        x: 60
                        y: historyRow.height
                        width: parent.width - 60 - 28
                        height: 1
                        color: Theme.outline
                    }
                    // Round the row's card, which leaves a gap of 4 below it.
                    KeyListRowFrame {
                        control: historyRow
                        anchors.bottomMargin: 6
                    }
                }
            }

            // Touching the list outside the open swipe pane's row closes the pane; the touch still
            // reaches what is under it.
            MouseArea {
                anchors.fill: list
                visible: list.visible
                enabled: screen.openRow !== null && screen.openRow.isOpen
                onPressed: mouse => {
                    const open = screen.openRow
                    if (!open.contains(open.mapFromItem(this, mouse.x, mouse.y)))
                        open.close()
                    mouse.accepted = false
                }
            }
        }

        CommonBannerAd { id: banner }
    }

    CommonSelectionBottomBar {
        id: selectionBar
        objectName: "historySelectionBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: implicitHeight + screen.systemBottomInset
        visible: history.isSelectActive
        actionsEnabled: history.selectedCount > 0
        onDeleteTapped: history.requestDelete(-1)
        onExportTapped: history.exportSelection(screen)
    }

    CodeObjectsSortModal {
        id: sortSheet
        selectedSort: history.storedSortType
        onSortChosen: sort => {
            history.chooseSort(sort)
            if (sortSheet.opened)
                sortSheet.close()
        }
    }

    CommonAlertDialog {
        id: deleteDialog
        objectName: "historyDeleteDialog"

        property int row: -1
        property var swipedRow: null
        property bool answered: false

        function ask(askedRow) {
            row = askedRow
            answered = false
            open()
        }
        function answer(deleted) {
            answered = true
            const swiped = swipedRow
            swipedRow = null
            if (deleted) {
                close()
                history.answerDelete(row, true)
            } else {
                history.answerDelete(row, false)
                close()
            }
            // A confirmed row leaves the list; a kept one slides back.
            if (swiped && !deleted)
                swiped.settleAfterFullSwipe(false)
        }
        onClosed: {
            if (!answered && swipedRow)
                swipedRow.settleAfterFullSwipe(false)
            swipedRow = null
        }

        contentItem: CommonDialogBox {
            icon: "delete"
            title: S.current.deleteSelectedCodesHistory
            CommonButton {
                objectName: "historyDeleteCancel"
                buttonType: "outlined"
                label: S.current.mainScreenModalCancelButton
                onClicked: deleteDialog.answer(false)
            }
            CommonButton {
                objectName: "historyDeleteYes"
                buttonType: "error"
                label: S.current.yesDelete
                onClicked: deleteDialog.answer(true)
            }
        }
    }
}
