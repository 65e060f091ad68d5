import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.L10n
import "../../widgets"

// A date, time or date-and-time input: read-only, a tap (or Space) opens wheels from the bottom;
// "Ok" (or Enter) writes the chosen date in the locale's form, any other close changes nothing.
Column {
    id: root

    property FormControl control
    property string label
    property bool required: false
    property string hint
    property int mode: DatePickerMode.DateAndTime
    property Component adornment
    property var messages: ({})

    readonly property bool hasFocus: input.activeFocus
    readonly property Item input: input
    readonly property alias popup: popup
    // The picker holds the keys while open; closed by Enter or Escape, it hands the focus back to
    // the field, so that Tab goes on through the form.
    property bool closedByKey: false

    // The wheel's date since the popup opened; null while an empty field's wheel never moved.
    property var remembered: null
    property bool settingWheels: false
    property var wheelStart: null

    // The wheels in the order of the text the field shows, and the day's halves of a 12-hour clock;
    // both follow the locale, read when the popup opens.
    property var wheelOrder: []
    property var periods: []
    property bool hoursInTwoDigits: false
    readonly property bool showsDay: wheelOrder.indexOf("day") >= 0
    readonly property bool showsTime: wheelOrder.indexOf("hour") >= 0
    readonly property bool twelveHours: periods.length === 2
    readonly property int firstYear: 1900

    spacing: 0

    function openPicker(byKey) {
        const current = FieldTexts.dateFromText(control ? control.text : "", mode)
        const valid = current instanceof Date && !isNaN(current.getTime())
        wheelStart = valid ? current : FieldTexts.now()
        settingWheels = true
        wheelOrder = FieldTexts.dateWheels(mode)
        periods = FieldTexts.dayPeriods()
        hoursInTwoDigits = FieldTexts.twoDigitHours()
        arrangeWheels()
        settingWheels = false
        remembered = valid ? current : null
        closedByKey = false
        popup.open()
        wheelKeys.start(byKey)
    }

    // Lays the wheels out in the order of the field's text, a gap between the date and the time.
    function arrangeWheels() {
        const named = { day: day, month: month, year: year, hour: hour, minute: minute, period: period }
        for (const wheel of [day, month, year, timeGap, hour, minute, period])
            wheel.parent = null
        for (const name of wheelOrder) {
            if ((name === "hour" || name === "period") && timeGap.parent === null && wheelOrder.indexOf("month") >= 0)
                timeGap.parent = wheelRow
            named[name].parent = wheelRow
        }
        wheelKeys.wheels = wheelOrder.map(name => named[name])
    }

    // The wheels are turned once they are shown: a hidden wheel forgets its position.
    function turnWheelsToStart() {
        settingWheels = true
        day.currentIndex = wheelStart.getDate() - 1
        month.currentIndex = wheelStart.getMonth()
        year.currentIndex = wheelStart.getFullYear() - firstYear
        hour.currentIndex = twelveHours ? wheelStart.getHours() % 12 : wheelStart.getHours()
        minute.currentIndex = wheelStart.getMinutes()
        period.currentIndex = wheelStart.getHours() >= 12 ? 1 : 0
        for (const wheel of [day, month, year, hour, minute, period])
            wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center)
        settingWheels = false
    }

    function wheelDate() {
        const y = firstYear + year.currentIndex
        const m = month.currentIndex
        const lastDay = new Date(y, m + 1, 0).getDate()
        const d = showsDay ? Math.min(day.currentIndex + 1, lastDay) : 1
        const hours = twelveHours ? hour.currentIndex + 12 * period.currentIndex : hour.currentIndex
        return new Date(y, m, d, showsTime ? hours : 0, showsTime ? minute.currentIndex : 0)
    }

    // The labels of a number wheel: `count` numbers from `first`, `zero` shown in place of 0,
    // padded with zeros to `digits`.
    function numbers(count, first, zero, digits) {
        const labels = []
        for (let i = 0; i < count; ++i) {
            const value = i === 0 && zero ? zero : first + i
            labels.push(digits ? String(value).padStart(digits, "0") : String(value))
        }
        return labels
    }

    function wheelMoved() {
        if (!settingWheels)
            remembered = wheelDate()
    }

    // A tap takes the focus from the field, Enter leaves it there.
    function confirm(byKey) {
        const chosen = remembered !== null ? remembered : FieldTexts.now()
        if (control)
            control.setText(FieldTexts.dateText(chosen, mode))
        closedByKey = byKey
        popup.close()
    }

    LabelFormField {
        width: root.width
        text: root.label
        required: root.required
    }

    Item { width: 1; height: 8 }

    Item {
        width: root.width
        height: 48

        FieldDecoration {
            anchors.fill: parent
            focused: input.activeFocus
            showingErrors: root.control !== null && root.control.showErrors
        }

        Loader {
            id: adornmentHolder
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.adornment
        }

        // A date and time is wider than half a row in some locales: the text shrinks to fit whole.
        TextMetrics {
            id: measured
            font.family: Theme.fontFamily
            font.pixelSize: 16
            text: input.text.length > 0 ? input.text : input.placeholderText
        }

        TextField {
            id: input
            objectName: "formFieldInput"
            x: adornmentHolder.item ? adornmentHolder.x + adornmentHolder.width : 0
            width: parent.width - x
            height: parent.height
            leftPadding: adornmentHolder.item ? 8 : 12
            rightPadding: 10
            autoScroll: false
            background: null
            readOnly: true
            cursorVisible: false
            cursorDelegate: Item {}
            text: root.control ? root.control.text : ""
            placeholderText: root.hint
            placeholderTextColor: Theme.inverseSurface
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(11, Math.min(16, Math.floor(16 * (width - leftPadding - rightPadding)
                                                                  / Math.max(1, measured.advanceWidth))))
            Keys.onTabPressed: keys.tab(true)
            Keys.onBacktabPressed: keys.tab(false)
            Keys.onReturnPressed: keys.enter()
            Keys.onEnterPressed: keys.enter()
            Keys.onPressed: event => {
                if (!popup.visible && keys.opensPicker(event)) {
                    event.accepted = true
                    root.openPicker(true)
                }
            }
            onActiveFocusChanged: {
                if (!activeFocus && !popup.visible && root.control)
                    root.control.markAsTouched()
            }
            TapHandler { onTapped: root.openPicker(false) }
        }
    }

    FieldKeys {
        id: keys
        input: input
    }

    ReactiveErrorValidation {
        width: root.width
        control: root.control
        messages: root.messages
    }

    BottomPickerPopup {
        id: popup
        objectName: "datePickerPopup"
        field: root
        headerHeight: 45
        onOpened: root.turnWheelsToStart()
        onClosed: {
            if (root.closedByKey)
                Qt.callLater(() => input.forceActiveFocus())
            else
                input.focus = false
        }
        header: AbstractButton {
            objectName: "datePickerOk"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            padding: 4
            onClicked: root.confirm(false)
            contentItem: Text {
                text: S.current.okButtonModal
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
        }
        WheelKeys {
            id: wheelKeys
            ready: popup.opened
            onConfirmed: root.confirm(true)
            onDismissed: {
                root.closedByKey = true
                popup.close()
            }
        }
        Row {
            id: wheelRow
            anchors.horizontalCenter: parent.horizontalCenter
            height: 225
        }
        // Made apart from the row: the order of its children is set when the popup opens.
        Item {
            visible: false
            WheelColumn { id: day; objectName: "wheelDay"; width: 52; itemHeight: 45; first: 1; model: 31; onCurrentIndexChanged: root.wheelMoved() }
            WheelColumn { id: month; objectName: "wheelMonth"; width: 52; itemHeight: 45; first: 1; model: 12; onCurrentIndexChanged: root.wheelMoved() }
            WheelColumn { id: year; objectName: "wheelYear"; wrap: false; width: 72; itemHeight: 45; first: root.firstYear; model: 301; onCurrentIndexChanged: root.wheelMoved() }
            Item { id: timeGap; width: 16; height: 1 }
            WheelColumn {
                id: hour
                objectName: "wheelHour"
                width: 52
                itemHeight: 45
                model: root.twelveHours ? root.numbers(12, 0, 12, root.hoursInTwoDigits ? 2 : 0)
                                        : root.numbers(24, 0, 0, root.hoursInTwoDigits ? 2 : 0)
                onCurrentIndexChanged: root.wheelMoved()
            }
            WheelColumn { id: minute; objectName: "wheelMinute"; width: 52; itemHeight: 45; model: root.numbers(60, 0, 0, 2); onCurrentIndexChanged: root.wheelMoved() }
            WheelColumn { id: period; objectName: "wheelPeriod"; wrap: false; width: 64; itemHeight: 45; model: root.periods; onCurrentIndexChanged: root.wheelMoved() }
        }
    }
}
