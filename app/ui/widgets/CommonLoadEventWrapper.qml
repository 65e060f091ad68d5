import QtQuick

// Shows its content and reports once that it was first shown (screen-view events).
Item {
    default property alias content: holder.data
    signal loaded()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }

    Component.onCompleted: loaded()
}
