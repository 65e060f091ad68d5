import QtQuick
import QtQuick.Layouts
import Tivora.Theme
import "../widgets"

// One labelled row of a result: the label, one line per value (links, numbers and addresses
// tappable), and a copy icon when the row copies on tap.
Item {
    id: box

    property string label
    property var values: []
    property bool copyable: false
    property bool tappable: false
    signal copyRequested()
    signal valueTapped(int index)

    implicitHeight: column.implicitHeight + 16

    TapArea {
        objectName: "resultBoxCopyArea"
        anchors.fill: parent
        enabled: box.copyable
        onTapped: box.copyRequested()
    }
    KeyTap {
        enabled: box.copyable
        onTapped: box.copyRequested()
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: copyIcon.visible ? copyIcon.left : parent.right
        anchors.top: parent.top
        anchors.margins: 8
        spacing: 8

        Text {
            objectName: "resultBoxLabel"
            Layout.fillWidth: true
            text: box.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }

        Repeater {
            model: box.values

            Text {
                objectName: "resultBoxValue" + index
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                // Words stay whole; one wider than the line alone breaks where it must.
                wrapMode: Text.Wrap
                color: box.tappable ? Theme.primary : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 15

                TapArea {
                    anchors.fill: parent
                    enabled: box.tappable
                    cursorShape: Qt.PointingHandCursor
                    onTapped: box.valueTapped(index)
                }
                // Round corners as tight as a line of text, which they would otherwise cut into.
                KeyTap {
                    enabled: box.tappable
                    radius: 4
                    onTapped: box.valueTapped(index)
                }
            }
        }
    }

    CommonIcon {
        id: copyIcon
        objectName: "resultBoxCopyIcon"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: box.copyable
        name: "result/copy"
        tint: Theme.onSurfaceVariant
        size: 20
    }
}
