import QtQuick
import Tivora.Theme

// A rounded card that stacks the panels of a product section.
Rectangle {
    id: card

    default property alias content: column.data

    implicitHeight: column.implicitHeight + 16
    radius: 12
    color: Theme.surfaceContainer

    Column {
        id: column
        x: 8
        y: 8
        width: card.width - 16
    }
}
