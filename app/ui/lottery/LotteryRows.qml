import QtQuick
import Tivora.Lottery
import Tivora.Theme
import "../widgets"

// The row editor: a title over the ticket's rows, each with its letter, five numbers and the
// special ball; editable on the form, read-only with highlights on the result screen.
Item {
    id: root

    property string title
    property var source
    property real topRadius: 16
    property real bottomRadius: 16
    readonly property alias viewModel: editorModel

    implicitHeight: column.implicitHeight + 24

    LotteryRowsViewModel {
        id: editorModel
        source: root.source
    }

    // Tab from the controls above comes in at the first number, Shift+Tab from those below at the
    // last; among the numbers the fields move the keys themselves, by way of each row's "×".
    component KeysEntry: Item {
        required property bool forward
        activeFocusOnTab: editorModel.editable
        onActiveFocusChanged: {
            if (activeFocus)
                editorModel.arrive(forward)
        }
    }

    KeysEntry { forward: true }

    RoundedBox {
        anchors.fill: parent
        color: Theme.surfaceBright
        topRadius: root.topRadius
        bottomRadius: root.bottomRadius
    }

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12

        Text {
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Bold
            font.letterSpacing: -0.2
        }

        Repeater {
            id: rowRepeater
            model: editorModel

            Row {
                id: line
                required property int index
                required property string letter
                readonly property Item removeStop: removeKeys

                objectName: "lotteryRow_" + index
                height: 36
                spacing: 6

                Text {
                    objectName: "lotteryRowLetter_" + line.index
                    visible: editorModel.showLetters
                    width: 20
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    text: line.letter
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }

                Repeater {
                    model: 5
                    LotteryNumberField {
                        required property int index
                        rows: editorModel
                        row: line.index
                        field: index
                        keysBefore: index === 0 ? () => root.removeKeysBefore(line.index) : null
                    }
                }

                Text {
                    width: 22
                    height: 36
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: editorModel.specialBallLabel
                    textFormat: Text.PlainText
                    color: Theme.onSurfaceVariant
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }

                LotteryNumberField {
                    rows: editorModel
                    row: line.index
                    field: 5
                    keysAfter: removeKeys
                }

                Item {
                    visible: editorModel.editable
                    width: 20
                    height: 36

                    Rectangle {
                        objectName: "lotteryRemoveRow_" + line.index
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        radius: 10
                        color: Theme.surfaceContainer

                        CommonIcon {
                            anchors.centerIn: parent
                            name: "close"
                            size: 14
                            tint: Theme.text
                        }

                        TapHandler {
                            onTapped: editorModel.removeRow(line.index)
                        }
                        KeyTap {
                            id: removeKeys
                            enabled: editorModel.editable
                            radius: 13
                            onTapped: root.removeFromTheKeys(line.index)
                            // Beneath another page, Tab goes on to the controls shown.
                            Keys.onTabPressed: event => {
                                if (visible)
                                    editorModel.tab(line.index, 5, true)
                                else
                                    event.accepted = false
                            }
                            // The field before the row's next first one is the row's last.
                            Keys.onBacktabPressed: event => {
                                if (visible)
                                    editorModel.tab((line.index + 1) % rowRepeater.count, 0, false)
                                else
                                    event.accepted = false
                            }
                        }
                    }
                }
            }
        }

        Row {
            objectName: "lotteryRowsError"
            visible: editorModel.editable && editorModel.errorMessage.length > 0
            width: parent.width
            spacing: 6

            CommonIcon {
                name: "lottery/error"
                size: 14
                tint: Theme.error
            }

            Text {
                objectName: "lotteryRowsErrorText"
                width: parent.width - 20
                text: editorModel.errorMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
    }

    KeysEntry { forward: false }

    // Shift+Tab from a row's first number goes to the "×" of the row before, from the first row's
    // to the last row's.
    function removeKeysBefore(row) {
        const before = rowRepeater.itemAt((row + rowRepeater.count - 1) % rowRepeater.count)
        return before ? before.removeStop : null
    }

    // The keys stay on the "×" of the row that takes the removed one's place, or of the new last.
    function removeFromTheKeys(row) {
        editorModel.removeRow(row)
        const next = rowRepeater.itemAt(Math.min(row, rowRepeater.count - 1))
        if (next)
            next.removeStop.forceActiveFocus(Qt.TabFocusReason)
    }
}
