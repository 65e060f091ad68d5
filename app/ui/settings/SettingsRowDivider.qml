import QtQuick
import Tivora.Theme

// Between the rows of a section: indented 48 at the start and 12 at the end.
Item {
    implicitHeight: 1

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 48
        anchors.rightMargin: 12
        color: Theme.outline
    }
}
