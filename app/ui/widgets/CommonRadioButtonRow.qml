import QtQuick
import Tivora.Theme

// A label and its radio button, 8 apart; a tap selects.
Row {
    id: row

    property string label
    property bool selected: false
    signal tapped()

    spacing: 8

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    CommonRadioButton {
        selected: row.selected
    }

    TapHandler {
        onTapped: row.tapped()
    }
}
