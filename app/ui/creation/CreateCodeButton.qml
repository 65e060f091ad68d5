import QtQuick
import Tivora.Theme
import "../widgets"

// One kind of the creation menu: its glyph in a circle and its name under it. The name's size
// shrinks so that its widest word fits a line whole.
Item {
    id: button

    property string label
    property string icon
    signal tapped()

    readonly property real widestWord: {
        let widest = 0
        for (const word of label.split(/\s+/))
            widest = Math.max(widest, metrics.advanceWidth(word))
        return widest
    }

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    width: 84
    height: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 0

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            radius: 20
            color: Theme.surfaceContainer

            CommonIcon {
                anchors.centerIn: parent
                name: button.icon
                tint: Theme.surfaceDim
                size: 28
            }
        }

        Text {
            objectName: "createCodeButtonLabel"
            width: parent.width
            text: button.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.surfaceDim
            font.family: Theme.fontFamily
            font.pixelSize: button.widestWord > width ? Math.max(10, Math.floor(14 * width / button.widestWord)) : 14
            font.weight: Font.Medium
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.tapped()
    }

    KeyTap {
        onTapped: button.tapped()
    }
}
