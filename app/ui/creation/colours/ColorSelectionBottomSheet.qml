import QtQuick
import QtQuick.Controls
import Tivora.Creation
import Tivora.L10n
import Tivora.Theme
import Tivora.Widgets
import "../../widgets"

// The colour sheet: a live preview over the two palettes and the save button. "Cancel", a drag
// down or a tap outside closes it without saving. It takes the keys while it is open: Tab and the
// arrows go from one control to the next, and the focus goes back where it was once it closes.
Item {
    id: root

    required property QtObject sheetModel

    function open() { sheet.open() }

    Component.onDestruction: sheetModel.dismiss()

    Connections {
        target: root.sheetModel
        function onCloseRequested() { sheet.close() }
    }

    Popup {
        id: sheet
        objectName: "colorSelectionSheet"

        readonly property bool small: parent ? parent.width <= 321 : false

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

        // Dragged down, the sheet follows the pointer whole: a pop-up moved past the window's
        // edge would be cut to fit it.
        readonly property Translate dragShift: Translate { y: Math.max(0, dragArea.dragged) }

        background: Rectangle {
            transform: sheet.dragShift
            color: Theme.surfaceBright
            radius: 8

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 8
                color: parent.color
            }
        }

        contentItem: Column {
            id: content
            transform: sheet.dragShift
            focus: true

            FocusArrows { area: content }

            // The top border.
            Rectangle {
                x: 8
                width: parent.width - 16
                height: 1
                color: Theme.surfaceContainer
            }
            Item { width: 1; height: 7 }
            Item {
                width: parent.width
                height: 4

                Rectangle {
                    objectName: "colorSheetHandle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 4
                    radius: 12
                    color: Theme.scrim
                }
            }
            Item { width: 1; height: 4 }

            Text {
                objectName: "colorSheetCancel"
                leftPadding: 16
                text: S.current.createCodeBackButton
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.ExtraBold

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sheet.close()
                }
                KeyTap {
                    anchors.leftMargin: 12
                    anchors.rightMargin: -4
                    onTapped: sheet.close()
                }
            }
            Item { width: 1; height: sheet.small ? 8 : 24 }

            Rectangle {
                objectName: "colorSheetPreview"
                anchors.horizontalCenter: parent.horizontalCenter
                width: sheet.small ? 136 : 212
                height: width
                radius: 8
                color: root.sheetModel.backgroundColor
                border.width: 1
                border.color: Theme.surfaceContainer

                QrCodePreview {
                    objectName: "colorSheetQr"
                    visible: root.sheetModel.hasMessage
                    anchors.fill: parent
                    anchors.margins: (sheet.small ? 4 : 8) + (sheet.small ? 4 : 10)
                    message: root.sheetModel.message
                    foreground: root.sheetModel.foregroundColor
                    background: root.sheetModel.backgroundColor
                }
            }
            Item { width: 1; height: sheet.small ? 18 : 32 }

            Text {
                leftPadding: 16
                text: S.current.foregroundColor
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            Item { width: 1; height: 12 }
            ColorList {
                objectName: "foregroundColors"
                width: parent.width
                colors: root.sheetModel.foregroundColors
                selectedIndex: root.sheetModel.foregroundIndex
                onTapped: index => root.sheetModel.setForegroundColor(index)
            }
            Item { width: 1; height: 32 }

            Text {
                leftPadding: 16
                text: S.current.backgroundColor
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
            Item { width: 1; height: 12 }
            ColorList {
                objectName: "backgroundColors"
                width: parent.width
                colors: root.sheetModel.backgroundColors
                selectedIndex: root.sheetModel.backgroundIndex
                onTapped: index => root.sheetModel.setBackgroundColor(index)
            }
            Item { width: 1; height: 32 }

            CommonButton {
                objectName: "colorSheetSave"
                x: 16
                width: parent.width - 32
                buttonType: "outlined"
                label: S.current.save
                onClicked: root.sheetModel.save()
            }
            Item { width: 1; height: sheet.small ? 16 : 24 }
        }

        // Dragging the sheet down far enough closes it.
        DragHandler {
            id: dragArea
            property real dragged: 0
            target: null
            xAxis.enabled: false
            // Measured in the window: the handler's own offset moves with the sheet it moves.
            function follow() { dragged = centroid.scenePosition.y - centroid.scenePressPosition.y }
            onCentroidChanged: if (active) follow()
            onActiveChanged: {
                if (active) {
                    follow()
                    return
                }
                if (dragged > 80)
                    sheet.close()
                dragged = 0
            }
        }

        readonly property FocusReturn focusReturn: FocusReturn { popup: sheet }

        onOpened: OverlayPopups.opened(sheet)
        onClosed: {
            OverlayPopups.closed(sheet)
            root.sheetModel.closed()
            root.destroy()
        }
    }
}
