import QtQuick
import QtQuick.Layouts
import Tivora.Theme

// The card of a result's rows: entries of one row, or of two rows side by side in equal halves.
Rectangle {
    id: container

    // A list of entries, each a list of one or two rows.
    property var entries: []
    signal copyRequested(int entry, int half)
    signal valueTapped(int entry, int half, int value)

    implicitHeight: column.implicitHeight + 16
    radius: 12
    color: Theme.surfaceContainer

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16

        Repeater {
            model: container.entries

            Column {
                id: entryItem
                objectName: "resultEntry" + index
                required property int index
                required property var modelData
                width: column.width

                Rectangle {
                    width: parent.width
                    height: 1
                    visible: entryItem.index > 0
                    color: Theme.outlineVariant
                }

                RowLayout {
                    width: parent.width
                    spacing: 0

                    Repeater {
                        model: entryItem.modelData

                        ResultBox {
                            objectName: "resultBox" + entryItem.index + "_" + index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            label: modelData.label
                            values: modelData.values
                            copyable: modelData.copyable
                            tappable: modelData.tappable
                            onCopyRequested: container.copyRequested(entryItem.index, index)
                            onValueTapped: value => container.valueTapped(entryItem.index, index, value)
                        }
                    }
                }
            }
        }
    }
}
