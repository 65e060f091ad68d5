import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The game sheet: one row per game, the current one checked; a choice closes the sheet. It takes
// the keys while it is open: Tab and the arrows go from row to row, Enter or Space chooses, and
// the focus goes back where it was once it closes.
Popup {
    id: sheet
    objectName: "lotteryGameSheet"

    property var games: []
    signal chosen(int index)

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 390
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // The rows come from a repeater after the sheet has measured its content; follow them.
    contentHeight: content.implicitHeight

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }

    readonly property FocusReturn focusReturn: FocusReturn { popup: sheet }

    onOpened: OverlayPopups.opened(sheet)
    onClosed: OverlayPopups.closed(sheet)

    background: RoundedBox {
        color: Theme.bottomSheetBackground
        topRadius: 12
        bottomRadius: 0
    }

    contentItem: Column {
        id: content
        bottomPadding: 16
        focus: true

        FocusArrows { area: content }

        Item {
            width: parent.width
            height: 24

            Rectangle {
                anchors.centerIn: parent
                width: 56
                height: 4
                radius: 2
                color: Theme.outlineVariant
            }
        }

        Text {
            x: 16
            width: parent.width - 32
            text: S.current.lotteryInputGame
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Bold
        }

        Item { width: 1; height: 8 }

        Repeater {
            model: sheet.games

            Item {
                required property var modelData
                required property int index

                objectName: "lotteryGame_" + index
                width: sheet.width
                height: 52

                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: modelData.selected ? Font.Bold : Font.Normal
                }

                CommonIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.selected
                    name: "check"
                    tint: Theme.primary
                }

                // The choice rebuilds the list, so the sheet closes first.
                function choose() {
                    const chosen = index
                    sheet.close()
                    sheet.chosen(chosen)
                }

                TapHandler {
                    onTapped: parent.choose()
                }
                KeyTap {
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    onTapped: parent.choose()
                }
            }
        }
    }
}
