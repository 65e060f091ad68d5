import QtQuick
import Tivora.Theme

// A label and its radio button, 8 apart; a tap selects. Given a width, the label fills it and wraps,
// so the buttons of rows one under another stand in one column.
Row {
    id: row

    property string label
    property bool selected: false
    signal tapped()

    spacing: 8

    Text {
        objectName: "radioButtonRowLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: row.width > 0 ? row.width - radio.width - row.spacing : implicitWidth
        wrapMode: Text.Wrap
        text: row.label
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }

    CommonRadioButton {
        id: radio
        objectName: "radioButtonRowButton"
        selected: row.selected
    }

    TapHandler {
        onTapped: row.tapped()
    }
}
