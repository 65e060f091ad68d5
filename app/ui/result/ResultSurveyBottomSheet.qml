import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tivora.L10n
import Tivora.Result
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The sheet after a No: the reason, an optional comment and Submit. It takes the keys while it is
// open: Tab and the arrows go from one control to the next, Enter or Space picks a reason, and the
// focus goes back where it was once it closes.
Popup {
    id: sheet
    objectName: "resultSurveyBottomSheet"

    // The system's bottom inset and the on-screen keyboard's height; the desktop has neither.
    property real systemBottomInset: 0
    property real keyboardHeight: 0
    signal submitted(int option, string comment)

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 390
    height: Math.min(implicitHeight, parent ? parent.height * 0.95 : implicitHeight)
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    readonly property FocusReturn focusReturn: FocusReturn { popup: sheet }

    onOpened: OverlayPopups.opened(sheet)
    onClosed: OverlayPopups.closed(sheet)

    ResultSurveySheetModel {
        id: answer
        objectName: "resultSurveySheetModel"
        onSubmitted: (option, comment) => {
            sheet.submitted(option, comment)
            sheet.close()
        }
    }

    readonly property bool compact: answer.isCompact(width)

    background: Rectangle {
        color: Theme.bottomSheetBackground
        radius: 16

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 16
            color: parent.color
        }
    }

    contentItem: Flickable {
        id: scroll
        focus: true
        implicitHeight: content.implicitHeight
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        FocusArrows { area: scroll }

        ColumnLayout {
            id: content
            width: sheet.width
            spacing: 0

            Item { Layout.preferredHeight: 8 }

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 56
                Layout.preferredHeight: 4
                radius: 2
                color: Theme.outlineVariant
            }

            Item { Layout.preferredHeight: 20 }

            Text {
                Layout.fillWidth: true
                text: S.current.resultsPageSurveyDetailsTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Bold
            }

            Item { Layout.preferredHeight: 20 }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.outlineVariant
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 0

                Repeater {
                    model: answer.options

                    Item {
                        objectName: "surveyOption" + index
                        Layout.fillWidth: true
                        Layout.preferredHeight: radioRow.implicitHeight + 2 * (sheet.compact ? 12 : 16)

                        CommonRadioButtonRow {
                            id: radioRow
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            label: modelData
                            selected: answer.selectedOption === index
                            onTapped: answer.select(index)
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: answer.select(index)
                        }
                        KeyTap {
                            anchors.leftMargin: -8
                            anchors.rightMargin: -8
                            onTapped: answer.select(index)
                        }
                    }
                }

                Item { Layout.preferredHeight: 8 }

                Text {
                    Layout.fillWidth: true
                    text: S.current.resultsPageSurveyComments
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }

                Item { Layout.preferredHeight: 4 }

                CommonTextField {
                    objectName: "surveyComment"
                    Layout.fillWidth: true
                    hintText: S.current.resultsPageSurveyCommentsPlaceholder
                    maxLength: 200
                    onEdited: text => answer.comment = text
                    onSubmitted: submitButton.press()
                }

                Item { Layout.preferredHeight: 24 }

                CommonButton {
                    id: submitButton
                    objectName: "surveySubmit"
                    Layout.fillWidth: true
                    enabled: answer.canSubmit
                    label: S.current.resultsPageSurveySubmit
                    onClicked: answer.submit()
                }

                Item { Layout.preferredHeight: 16 + sheet.systemBottomInset }
            }

            Item { Layout.preferredHeight: sheet.keyboardHeight }
        }
    }
}
