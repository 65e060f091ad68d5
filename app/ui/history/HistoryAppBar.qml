import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The history's bar, 56 high: the title with the select and search controls, the selection
// controls while selecting, or the search field while searching.
Item {
    id: bar

    property string title
    property bool dbIsEmpty: false
    property bool isSelectActive: false
    property bool isSearchActive: false
    property int recordCount: 0
    property bool allSelected: false
    property string searchText
    signal toggleSelection()
    signal selectAll()
    signal done()
    signal toggleSearch()
    signal searchChanged(string text)
    signal cancelSearch()

    implicitWidth: 390
    implicitHeight: 56

    // Clears the field, reports the empty text, and leaves the search.
    function cancelSearching() {
        searchField.text = ""
        bar.cancelSearch()
    }

    // The field follows the active search text on every change of it.
    onSearchTextChanged: if (searchField.text !== searchText) searchField.text = searchText
    // Opening the search puts the keyboard in its field, so typing goes there at once.
    onIsSearchActiveChanged: if (isSearchActive) Qt.callLater(() => searchField.forceActiveFocus())

    CommonAppBar {
        anchors.fill: parent
        visible: !(bar.isSearchActive && !bar.isSelectActive)
        title: bar.title

        leading: Text {
            objectName: "historyLeading"
            visible: !bar.dbIsEmpty
            text: bar.isSelectActive ? (bar.allSelected ? S.current.historyDeselectBtn : S.current.selectAllBtn)
                                     : S.current.historySelectBtn
            textFormat: Text.PlainText
            color: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Bold
            TapHandler { onTapped: bar.isSelectActive ? bar.selectAll() : bar.toggleSelection() }
            KeyTap { onTapped: bar.isSelectActive ? bar.selectAll() : bar.toggleSelection() }
        }

        CommonAppBarAction {
            objectName: "historySearchAction"
            visible: !bar.dbIsEmpty && !bar.isSelectActive
            icon: "history/search"
            opacity: bar.recordCount > 0 ? 1.0 : 0.4
            onTapped: bar.toggleSearch()
        }
        Text {
            objectName: "historyDone"
            visible: bar.isSelectActive && !bar.dbIsEmpty
            anchors.verticalCenter: parent.verticalCenter
            text: S.current.mainScreenBatchScanSuccessButton
            textFormat: Text.PlainText
            color: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Bold
            TapHandler { onTapped: bar.done() }
            KeyTap { onTapped: bar.done() }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: bar.isSearchActive && !bar.isSelectActive
        color: Theme.background

        TextField {
            id: searchField
            objectName: "historySearchField"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: cancel.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            leftPadding: 40
            placeholderText: S.current.Historysearch
            placeholderTextColor: Theme.hint
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            // Typed or pasted, it holds what any input without a limit of its own holds.
            onTextChanged: {
                const held = TextEntry.fit(text, "", 0, false).length
                if (held < length)
                    remove(held, length)
            }
            onTextEdited: bar.searchChanged(text)
            CharacterBackspace { input: searchField }
            background: Rectangle {
                radius: 8
                color: Theme.surface
                border.width: 1
                border.color: searchField.activeFocus ? Theme.primary : Theme.inputBorder
            }
            CommonIcon {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                name: "history/search"
                tint: Theme.onSurfaceVariant
                size: 20
            }
        }
        Text {
            id: cancel
            objectName: "historySearchCancel"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: S.current.cancelButton
            textFormat: Text.PlainText
            color: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Bold
            TapHandler {
                onTapped: bar.cancelSearching()
            }
            KeyTap {
                onTapped: bar.cancelSearching()
            }
        }
    }
}
