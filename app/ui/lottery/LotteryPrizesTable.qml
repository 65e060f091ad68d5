import QtQuick
import Tivora.Theme

// A prize or multiplier table: a header row with rounded top corners over the data rows, the
// last of which closes the frame with rounded bottom corners.
Column {
    id: table

    property var header: []
    property var rows: []
    property bool showMultipliers: false

    // The first column of the multiplier table is twice as wide as each other column.
    function columnWidth(column) {
        const count = header.length
        if (count === 0)
            return 0
        if (!showMultipliers)
            return width / count
        const unit = width / (count + 1)
        return column === 0 ? 2 * unit : unit
    }

    Item {
        width: parent.width
        height: headerRow.height

        RoundedBox {
            anchors.fill: parent
            topRadius: 8
            bottomRadius: 0
            color: Theme.onPrimaryContainer
        }
        RoundedBox {
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - 2
            topRadius: 7
            bottomRadius: 0
            color: Theme.primaryContainer
        }

        Row {
            id: headerRow
            width: parent.width

            Repeater {
                model: table.header

                Column {
                    required property var modelData
                    required property int index

                    objectName: "lotteryTableHeader_" + index
                    width: table.columnWidth(index)
                    topPadding: 8
                    bottomPadding: 8
                    leftPadding: index === 0 ? 12 : 0
                    rightPadding: !table.showMultipliers && index === table.header.length - 1 ? 12 : 0

                    Text {
                        objectName: "lotteryTableHeading_" + index
                        width: parent.width - parent.leftPadding - parent.rightPadding
                        text: modelData.heading
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.primary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                    }
                    Text {
                        visible: table.showMultipliers
                        width: parent.width - parent.leftPadding - parent.rightPadding
                        text: modelData.secondLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.primary
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                    }
                }
            }
        }
    }

    Repeater {
        model: table.rows

        Item {
            id: dataRow
            required property var modelData
            required property int index
            readonly property bool last: index === table.rows.length - 1

            objectName: "lotteryTableRow_" + index
            width: table.width
            height: cells.height

            RoundedBox {
                anchors.fill: parent
                topRadius: 0
                bottomRadius: dataRow.last ? 8 : 0
                color: Theme.onPrimaryContainer
            }
            RoundedBox {
                x: 1
                width: parent.width - 2
                height: parent.height - (dataRow.last ? 1 : 0)
                topRadius: 0
                bottomRadius: dataRow.last ? 7 : 0
                color: Theme.background
            }

            Row {
                id: cells
                width: parent.width

                Repeater {
                    model: dataRow.modelData

                    Item {
                        required property var modelData
                        required property int index

                        width: table.columnWidth(index)
                        height: cellText.implicitHeight + 16

                        Rectangle {
                            visible: dataRow.index > 0
                            width: parent.width
                            height: 1
                            color: Theme.primaryContainer
                        }

                        Text {
                            id: cellText
                            objectName: "lotteryCell_" + dataRow.index + "_" + index
                            x: index === 0 ? 12 : 0
                            y: 8
                            width: parent.width - (index === 0 ? 12 : 0) - (index === dataRow.modelData.length - 1 ? 12 : 0)
                            text: modelData
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.onInverseSurface
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.weight: index === 0 ? Font.Bold : Font.Normal
                        }
                    }
                }
            }
        }
    }
}
