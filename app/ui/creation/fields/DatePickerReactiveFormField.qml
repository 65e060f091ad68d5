import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Creation
import Tivora.L10n

// A date, time or date-and-time input: read-only, a tap opens wheels from the bottom; "Ok"
// writes the chosen date in the locale's form, any other close changes nothing.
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

    // The wheel's date since the popup opened; null while an empty field's wheel never moved.
    property var remembered: null
    property bool settingWheels: false
    property var wheelStart: null

    readonly property bool showsDate: mode !== DatePickerMode.Time
    readonly property bool showsDay: mode === DatePickerMode.Date || mode === DatePickerMode.DateAndTime
    readonly property bool showsTime: mode === DatePickerMode.Time || mode === DatePickerMode.DateAndTime
    readonly property int firstYear: 1900

    spacing: 0

    function openPicker() {
        const current = FieldTexts.dateFromText(control ? control.text : "", mode)
        const valid = current instanceof Date && !isNaN(current.getTime())
        wheelStart = valid ? current : FieldTexts.now()
        remembered = valid ? current : null
        popup.open()
        input.forceActiveFocus()
        Qt.callLater(reveal)
    }

    // Scrolls the form so that the field shows at the end of its viewport.
    function reveal() {
        let view = root.parent
        while (view && !(view instanceof Flickable))
            view = view.parent
        if (!view)
            return
        const bottom = root.mapToItem(view.contentItem, 0, root.height).y
        const top = bottom - root.height
        let target = view.contentY
        if (bottom > view.contentY + view.height)
            target = bottom - view.height
        else if (top < view.contentY)
            target = top
        revealAnimation.target = view
        revealAnimation.to = Math.max(0, target)
        revealAnimation.restart()
    }

    NumberAnimation {
        id: revealAnimation
        property: "contentY"
        duration: 250
        easing.type: Easing.InOutQuad
    }

    // The wheels are turned once they are shown: a hidden wheel forgets its position.
    function turnWheelsToStart() {
        settingWheels = true
        day.currentIndex = wheelStart.getDate() - 1
        month.currentIndex = wheelStart.getMonth()
        year.currentIndex = wheelStart.getFullYear() - firstYear
        hour.currentIndex = wheelStart.getHours()
        minute.currentIndex = wheelStart.getMinutes()
        for (const wheel of [day, month, year, hour, minute])
            wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center)
        settingWheels = false
    }

    function wheelDate() {
        const y = firstYear + year.currentIndex
        const m = month.currentIndex
        const lastDay = new Date(y, m + 1, 0).getDate()
        const d = showsDay ? Math.min(day.currentIndex + 1, lastDay) : 1
        return new Date(y, m, d, showsTime ? hour.currentIndex : 0, showsTime ? minute.currentIndex : 0)
    }

    function wheelMoved() {
        if (!settingWheels)
            remembered = wheelDate()
    }

    function confirm() {
        const chosen = remembered !== null ? remembered : FieldTexts.now()
        if (control)
            control.setText(FieldTexts.dateText(chosen, mode))
        input.focus = false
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
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.adornment
        }

        TextField {
            id: input
            objectName: "formFieldInput"
            x: adornmentHolder.item ? adornmentHolder.x + adornmentHolder.width : 0
            width: parent.width - x
            height: parent.height
            leftPadding: 12
            rightPadding: 12
            background: null
            readOnly: true
            cursorVisible: false
            cursorDelegate: Item {}
            text: root.control ? root.control.text : ""
            placeholderText: root.hint
            placeholderTextColor: Theme.inverseSurface
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            onActiveFocusChanged: {
                if (!activeFocus && !popup.opened && root.control)
                    root.control.markAsTouched()
            }
            TapHandler { onTapped: root.openPicker() }
        }
    }

    ReactiveErrorValidation {
        width: root.width
        control: root.control
        messages: root.messages
    }

    BottomPickerPopup {
        id: popup
        objectName: "datePickerPopup"
        headerHeight: 45
        onOpened: root.turnWheelsToStart()
        onClosed: {
            if (input.activeFocus)
                input.focus = false
        }
        header: AbstractButton {
            objectName: "datePickerOk"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            padding: 4
            onClicked: root.confirm()
            contentItem: Text {
                text: S.current.okButtonModal
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 225
            WheelColumn { id: day; objectName: "wheelDay"; visible: root.showsDay; width: 56; itemHeight: 45; first: 1; model: 31; onCurrentIndexChanged: root.wheelMoved() }
            WheelColumn { id: month; objectName: "wheelMonth"; visible: root.showsDate; width: 56; itemHeight: 45; first: 1; model: 12; onCurrentIndexChanged: root.wheelMoved() }
            WheelColumn { id: year; objectName: "wheelYear"; wrap: false; visible: root.showsDate; width: 80; itemHeight: 45; first: root.firstYear; model: 301; onCurrentIndexChanged: root.wheelMoved() }
            Item { visible: root.showsDate && root.showsTime; width: 24; height: 1 }
            WheelColumn { id: hour; objectName: "wheelHour"; visible: root.showsTime; width: 56; itemHeight: 45; model: 24; onCurrentIndexChanged: root.wheelMoved() }
            WheelColumn { id: minute; objectName: "wheelMinute"; visible: root.showsTime; width: 56; itemHeight: 45; model: 60; onCurrentIndexChanged: root.wheelMoved() }
        }
    }
}
