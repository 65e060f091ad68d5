import QtQuick
import Tivora.L10n
import Tivora.Lottery
import Tivora.Theme
import "../widgets"

// The three steps of the help overlay over their dashed connecting line.
Item {
    id: table

    implicitHeight: steps.height
    height: implicitHeight

    Repeater {
        objectName: "lotteryHelpDashes"
        model: LotteryHelpLayout.dashTops(table.height)

        Rectangle {
            required property var modelData
            x: 16 - 1
            y: modelData
            width: 2
            height: 2
            color: Theme.onPrimary
        }
    }

    Column {
        id: steps
        width: parent.width
        spacing: 16

        Repeater {
            model: [
                { icon: "glyphs/e819", text: S.current.instructionsLotteryText1 },
                { icon: "glyphs/e82c", text: S.current.instructionsLotteryText2 },
                { icon: "glyphs/e848", text: S.current.instructionsLotteryText3 }
            ]

            Row {
                required property var modelData
                required property int index

                objectName: "lotteryHelpStep_" + index
                width: steps.width
                spacing: 12

                Rectangle {
                    width: 32
                    height: 32
                    radius: 16
                    color: Theme.shadow
                    border.width: 1
                    border.color: Theme.onPrimary

                    CommonIcon {
                        anchors.centerIn: parent
                        name: modelData.icon
                        size: 20
                        tint: Theme.onPrimary
                    }
                }

                Text {
                    width: parent.width - 32 - 12
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: modelData.text
                    textFormat: Text.PlainText
                    color: Theme.onPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    font.letterSpacing: -0.2
                }
            }
        }
    }
}
