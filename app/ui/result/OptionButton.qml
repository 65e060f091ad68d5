import QtQuick
import QtQuick.Layouts
import Tivora.Theme
import "../widgets"

// One export row: its glyph in a rounded box, the label and a chevron.
Item {
    id: option

    property string icon
    property string label
    signal tapped()

    implicitHeight: row.implicitHeight + 8

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            radius: 6
            color: Theme.primaryContainer

            CommonIcon {
                anchors.centerIn: parent
                name: option.icon
                tint: Theme.primary
                size: 24
            }
        }

        Text {
            Layout.fillWidth: true
            text: option.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }

        CommonIcon {
            name: "result/chevron"
            tint: Theme.onSurfaceVariant
            size: 24
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: option.tapped()
    }
    KeyTap { onTapped: option.tapped() }
}
