import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Widgets

// A bottom sheet of row actions: rounded top corners, a drag handle, a bold one-line title and
// the action buttons. It takes the keys while it is open: Tab and the arrows go from one control
// to the next, and the focus goes back where it was once the sheet closes.
Popup {
    id: sheet

    property string title
    // The system's bottom inset; the desktop window has none.
    property real systemBottomInset: 0
    default property alias buttons: buttonColumn.data
    property bool keysOnFirstRow: false
    // The sheet's own parts around the buttons: for content that must fit the window.
    readonly property real frameHeight: handle.height + titleText.height + column.bottomPadding

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 390
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }

    background: Rectangle {
        color: Theme.bottomSheetBackground
        radius: 12

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 12
            color: parent.color
        }
    }

    contentItem: Column {
        id: column
        bottomPadding: sheet.systemBottomInset + 16
        focus: true

        FocusArrows { area: column }

        Item {
            id: handle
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
            id: titleText
            objectName: "rowActionsTitle"
            x: 16
            width: parent.width - 32
            bottomPadding: 12
            text: sheet.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Bold
        }

        Column {
            id: buttonColumn
            width: parent.width
        }
    }

    readonly property FocusReturn focusReturn: FocusReturn { popup: sheet }

    onOpened: {
        OverlayPopups.opened(sheet)
        if (keysOnFirstRow)
            keysToFirstRow()
    }

    function keysToFirstRow() {
        const first = column.nextItemInFocusChain(true)
        for (let up = first; up; up = up.parent) {
            if (up === column) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }
    onClosed: OverlayPopups.closed(sheet)
}
