import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The drawing-date pop-up: day, month and year wheels from 1 January 1992 to today, in the order of
// the date's text in the locale; only "Ok" (or Enter) hands the picked day on, and the form holds it
// within those days.
Popup {
    id: datePopup
    objectName: "lotteryDatePopup"

    property QtObject form
    signal picked(int year, int month, int day)

    readonly property int pickedYear: form ? form.firstYear + year.currentIndex : 1992
    readonly property int pickedMonth: month.currentIndex + 1
    readonly property int pickedDay: day.currentIndex + 1

    // "day", "month" and "year" as the drawing date's text orders them, read when the pop-up opens.
    property var wheelOrder: ["day", "month", "year"]
    readonly property int wheelSpacing: 8

    // Where a wheel stands in the row: after the wheels that come before it.
    function leftOf(name) {
        const widths = { day: day.width, month: month.width, year: year.width }
        let left = 0
        for (const wheel of wheelOrder) {
            if (wheel === name)
                return left
            left += widths[wheel] + wheelSpacing
        }
        return left
    }

    // `byKey`: the keys opened it, and the wheel they turn is marked at once.
    function openAt(start, byKey) {
        wheelOrder = form.dateWheels()
        const named = { day: day, month: month, year: year }
        keys.wheels = wheelOrder.map(name => named[name])
        open()
        keys.start(byKey)
        // The year first: it sets how many months there are, and the month how many days.
        year.standAt(start.year - form.firstYear)
        month.standAt(start.month - 1)
        day.standAt(start.day - 1)
    }

    function confirm() {
        picked(pickedYear, pickedMonth, pickedDay)
        close()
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

    readonly property FocusReturn focusReturn: FocusReturn { popup: datePopup }

    onOpened: OverlayPopups.opened(datePopup)
    onClosed: OverlayPopups.closed(datePopup)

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
                onClicked: datePopup.confirm()
            }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: day.width + month.width + year.width + 2 * datePopup.wheelSpacing
            height: year.height

            WheelKeys {
                id: keys
                ready: datePopup.opened
                onConfirmed: datePopup.confirm()
                onDismissed: datePopup.close()
            }
            LotteryWheel { id: day; objectName: "lotteryWheelDay"; x: datePopup.leftOf("day"); width: 56; values: datePopup.form ? datePopup.form.daysIn(datePopup.pickedYear, datePopup.pickedMonth) : 31; first: 1 }
            LotteryWheel { id: month; objectName: "lotteryWheelMonth"; x: datePopup.leftOf("month"); width: 56; values: datePopup.form ? datePopup.form.monthsIn(datePopup.pickedYear) : 12; first: 1 }
            LotteryWheel { id: year; objectName: "lotteryWheelYear"; x: datePopup.leftOf("year"); width: 80; values: datePopup.form ? datePopup.form.lastYear - datePopup.form.firstYear + 1 : 1; first: datePopup.form ? datePopup.form.firstYear : 1992 }
        }
    }
}
