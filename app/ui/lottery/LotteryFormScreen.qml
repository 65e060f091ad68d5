import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Lottery
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The number-entry form: the game, the drawing date and the rows of a ticket, checked against
// the draw with "Check numbers".
Rectangle {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.background

    LotteryFormScreenViewModel {
        id: viewModel
        objectName: "lotteryFormViewModel"
        params: root.pageExtra
        onUnknownErrorRequested: errorDialog.open()
        onQuotaExceededRequested: quotaDialog.open()
        onNoConnectionRequested: noConnectionDialog.open()
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.lottery
        leading: CommonButton {
            objectName: "lotteryFormClose"
            buttonType: "text"
            label: S.current.closeButton
            onClicked: viewModel.close()
        }

        CommonAppBarAction {
            objectName: "lotteryPrizesOddsAction"
            icon: "glyphs/e829"
            onTapped: viewModel.openPrizesOdds()
        }
    }

    Flickable {
        id: flick
        objectName: "lotteryFormScroll"
        anchors.top: appBar.bottom
        anchors.bottom: checkBar.top
        width: parent.width
        contentHeight: content.height
        clip: true

        MouseArea {
            objectName: "lotteryFormBackground"
            width: flick.width
            height: Math.max(content.height, flick.height)
            onClicked: rowsEditor.viewModel.tapOutside()
        }

        // Pinned at the top once the page scrolls past it. It comes before the rows, so that Tab
        // goes from the header to the numbers.
        Rectangle {
            id: header
            objectName: "lotteryFormHeader"
            x: 16
            y: Math.max(content.y + headerSlot.y, flick.contentY)
            z: 2
            width: flick.width - 32
            height: headerColumn.height
            color: Theme.background

            Column {
                id: headerColumn
                width: parent.width
                spacing: 12

                Row {
                    width: parent.width
                    spacing: 12

                    LotteryFormField {
                        objectName: "lotteryGameField"
                        width: (parent.width - 12) / 2
                        label: S.current.lotteryInputGame
                        value: viewModel.gameText
                        onTapped: gameSheet.open()
                    }
                    LotteryFormField {
                        objectName: "lotteryDateField"
                        width: (parent.width - 12) / 2
                        label: S.current.lotteryInputDate
                        value: viewModel.dateText
                        onTapped: byKey => datePopup.openAt(viewModel.pickerStart, byKey)
                    }
                }

                Row {
                    width: parent.width
                    height: 36
                    spacing: 12

                    Text {
                        width: parent.width - 3 * 36 - 3 * 12
                        height: 36
                        verticalAlignment: Text.AlignVCenter
                        text: S.current.lotteryNumberRow
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                    LotteryCounterButton {
                        objectName: "lotteryRemoveRowButton"
                        sign: "−"
                        active: viewModel.canRemoveRow
                        onTapped: viewModel.removeRow()
                    }
                    Text {
                        objectName: "lotteryRowCount"
                        width: 36
                        height: 36
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: viewModel.rowCount
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                    LotteryCounterButton {
                        objectName: "lotteryAddRowButton"
                        sign: "+"
                        active: viewModel.canAddRow
                        onTapped: viewModel.addRow()
                    }
                }
            }
        }

        Column {
            id: content
            x: 16
            width: flick.width - 32

            Item { width: 1; height: 16 }

            Text {
                objectName: "lotteryFormHeading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: viewModel.heading
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 24
                font.weight: Font.Bold
                font.letterSpacing: -0.2
            }

            Item { width: 1; height: 16 }

            Item {
                id: headerSlot
                width: parent.width
                height: header.height
            }

            Item { width: 1; height: 16 }

            LotteryRows {
                id: rowsEditor
                objectName: "lotteryFormRows"
                width: parent.width
                title: S.current.lotteryCheckSubtitle
                source: viewModel.rowsSource
            }

            // Enter in the last number does what the check button does.
            Connections {
                target: rowsEditor.viewModel
                function onSubmitted() {
                    if (checkButton.enabled)
                        checkButton.clicked()
                }
            }

            Item { width: 1; height: 16 }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: S.current.lotteryDisclaimer
                textFormat: Text.PlainText
                color: Theme.scrim
                font.family: Theme.fontFamily
                font.pixelSize: 10
            }

            Item { width: 1; height: 16 }
        }
    }

    Rectangle {
        id: checkBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 40 + 24
        color: Theme.background

        CommonButton {
            id: checkButton
            objectName: "lotteryCheckNumbers"
            x: 16
            y: 12
            width: parent.width - 32
            height: 40
            label: S.current.lotteryButtonCheckNumbers
            enabled: viewModel.checkEnabled
            onClicked: viewModel.check()
        }
    }

    LotteryGameSheet {
        id: gameSheet
        games: viewModel.games
        onChosen: index => viewModel.chooseGame(index)
    }

    LotteryDatePopup {
        id: datePopup
        form: viewModel
        onPicked: (year, month, day) => viewModel.chooseDate(year, month, day)
    }

    CommonAlertDialog {
        id: errorDialog
        objectName: "lotteryErrorDialog"
        contentItem: CommonDialogBox {
            title: S.current.alertLotteryError
            CommonButton {
                objectName: "lotteryErrorOk"
                buttonType: "outlined"
                label: S.current.okButtonModal
                onClicked: errorDialog.close()
            }
        }
    }

    CommonAlertDialog {
        id: quotaDialog
        objectName: "lotteryQuotaDialog"
        contentItem: CommonDialogBox {
            title: S.current.alertMaximumRequestsText
            CommonButton {
                objectName: "lotteryQuotaOk"
                buttonType: "outlined"
                label: S.current.okButtonModal
                onClicked: quotaDialog.close()
            }
        }
    }

    CommonNoConnectionDialog {
        id: noConnectionDialog
        retryAction: function () {
            noConnectionDialog.close()
            viewModel.check()
        }
    }
}
