import QtQuick

// A filled box whose top and bottom corners have radii of their own.
Item {
    id: box

    property real topRadius: 16
    property real bottomRadius: 16
    property color color

    Item {
        clip: true
        width: parent.width
        height: Math.ceil(parent.height / 2)

        Rectangle {
            width: parent.width
            height: box.height
            radius: box.topRadius
            color: box.color
        }
    }

    Item {
        clip: true
        y: Math.floor(box.height / 2)
        width: parent.width
        height: box.height - y

        Rectangle {
            y: -parent.y
            width: parent.width
            height: box.height
            radius: box.bottomRadius
            color: box.color
        }
    }
}
