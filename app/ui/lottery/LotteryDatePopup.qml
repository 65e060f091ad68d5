import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The drawing-date pop-up: day, month and year wheels from 1992 to this year; only "Ok" hands the
// picked day on, and the form holds it within 1 January 1992 and today.
Popup {
    id: popup
    objectName: "lotteryDatePopup"

    property QtObject form
    signal picked(int year, int month, int day)

    readonly property int pickedYear: form ? form.firstYear + year.currentIndex : 1992
    readonly property int pickedMonth: month.currentIndex + 1
    readonly property int pickedDay: day.currentIndex + 1

    function openAt(start) {
        open()
        year.currentIndex = start.year - form.firstYear
        month.currentIndex = start.month - 1
        day.currentIndex = start.day - 1
    }

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 390
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.6)
    }

    onOpened: OverlayPopups.opened(popup)
    onClosed: OverlayPopups.closed(popup)

    background: RoundedBox {
        color: Theme.bottomSheetBackground
        topRadius: 12
        bottomRadius: 0
    }

    contentItem: Column {
        bottomPadding: 16

        Item {
            width: parent.width
            height: 45

            CommonButton {
                objectName: "lotteryDateOk"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                buttonType: "text"
                label: S.current.okButtonModal
                onClicked: {
                    popup.picked(popup.pickedYear, popup.pickedMonth, popup.pickedDay)
                    popup.close()
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            LotteryWheel { id: day; objectName: "lotteryWheelDay"; width: 56; values: 31; first: 1 }
            LotteryWheel { id: month; objectName: "lotteryWheelMonth"; width: 56; values: 12; first: 1 }
            LotteryWheel { id: year; objectName: "lotteryWheelYear"; width: 80; values: popup.form ? popup.form.lastYear - popup.form.firstYear + 1 : 1; first: popup.form ? popup.form.firstYear : 1992 }
        }
    }
}
