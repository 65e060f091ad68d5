import QtQuick
import QtQuick.Layouts
import Tivora.Theme
import "../widgets"

// The header of a two-dimensional record: its image, its type with the "Created" badge and the
// colour button for created records, else the encoding line.
ColumnLayout {
    id: header

    property QtObject result
    signal imageTapped()
    signal editTapped()

    spacing: 0

    Item {
        objectName: "qrCodeImageBox"
        Layout.fillWidth: true
        Layout.preferredHeight: 172

        CommonCodeObjectImage {
            objectName: "qrCodeImage"
            anchors.centerIn: parent
            size: 172 - 16
            identifier: header.result.identifier
            inMemory: header.result.inMemory
            placeholder: header.result.icon
        }

        MouseArea {
            anchors.fill: parent
            onClicked: header.imageTapped()
        }
        KeyTap { onTapped: header.imageTapped() }
    }

    Item { Layout.preferredHeight: 8 }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        CommonIcon {
            objectName: "qrCodeTypeIcon"
            name: header.result.icon
            tint: Theme.text
            size: 28
        }

        Text {
            objectName: "qrCodeTitle"
            text: header.result.title
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Bold
        }

        CreatedBadge { visible: header.result.isCreated }

        Item { Layout.fillWidth: true }

        EditBox {
            visible: header.result.isCreated
            onTapped: header.editTapped()
        }
    }

    Text {
        objectName: "encodingLine"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: text.length > 0
        text: header.result.encodingLine
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.onSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    Item { Layout.preferredHeight: 16 }
}
