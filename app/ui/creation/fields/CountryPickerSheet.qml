import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.L10n
import Tivora.Widgets
import "../../widgets"

// The bottom sheet of countries of the phone field: a search line, then flag, name and calling
// code per row. It takes the keys while it is open, the search first, so that typing right away
// searches: Tab goes between the search and the list, Down from the search goes to the list at
// its first match, whose rows the arrows walk and Enter or Space picks, and the focus goes back
// where it was once it closes.
Popup {
    id: root

    signal picked(string code)

    parent: Overlay.overlay
    objectName: "countryPickerSheet"
    modal: true
    focus: true
    x: 0
    width: parent ? parent.width : 0
    height: parent ? Math.round(parent.height * 0.75) : 0
    y: parent ? parent.height - height : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: {
        search.text = ""
        search.focus = true
    }
    readonly property FocusReturn focusReturn: FocusReturn { popup: root }

    onOpened: OverlayPopups.opened(root)
    onClosed: {
        countries.search = ""
        OverlayPopups.closed(root)
    }

    background: Rectangle {
        color: Theme.bottomSheetBackground
        radius: 16
    }

    contentItem: Column {
        id: content
        topPadding: 16
        focus: true

        FocusArrows { area: content }
        CharacterBackspace { input: search }

        TextField {
            id: search
            objectName: "countrySearchField"
            x: 16
            width: root.width - 32
            height: 44
            leftPadding: 40
            placeholderText: S.current.Historysearch
            placeholderTextColor: Theme.hint
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: {
                countries.search = text
                list.currentIndex = 0
            }
            background: Rectangle {
                radius: 8
                color: Theme.surface
                border.width: 1
                border.color: search.activeFocus ? Theme.primary : Theme.inputBorder
            }
            CommonIcon {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                name: "history/search"
                tint: Theme.onSurfaceVariant
                size: 20
            }
        }

        CommonKeyList {
            id: list
            objectName: "countryList"
            width: root.width
            height: root.height - 16 - search.height
            clip: true
            topMargin: 8
            model: CountryListModel { id: countries }
            // With no match the keys stay in the search, where typing is of use.
            activeFocusOnTab: count > 0
            onRowTaken: index => itemAtIndex(index).pick()

            Text {
                objectName: "countryListEmpty"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                visible: parent.count === 0
                text: countries.available ? S.current.EmptyScreenHistorySearchTitle : S.current.featureNotAvailable
                textFormat: Text.PlainText
                color: Theme.onSurfaceVariant
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }

            delegate: ItemDelegate {
                objectName: "country_" + model.code
                width: ListView.view ? ListView.view.width : 0
                height: 56
                // The list is the one stop of the keys.
                focusPolicy: Qt.NoFocus
                background: null
                onClicked: pick()

                function pick() {
                    root.picked(model.code)
                    root.close()
                }

                KeyListRowFrame {}
                contentItem: Row {
                    leftPadding: 16
                    spacing: 12
                    CountryFlag {
                        anchors.verticalCenter: parent.verticalCenter
                        code: model.code
                        source: model.flag
                        size: 40
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.width - 40 - 12 - 80 - 32
                        text: model.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.onSurface
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 68
                        horizontalAlignment: Text.AlignRight
                        text: model.callingCode
                        textFormat: Text.PlainText
                        color: Theme.onSurfaceVariant
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                    }
                }
            }
        }
    }
}
