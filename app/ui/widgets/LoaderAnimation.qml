import QtQuick
import Tivora.Theme

// The loaders' animation: an arc turning in the theme's primary colour over a faint ring.
Item {
    id: animation

    implicitWidth: 86
    implicitHeight: 86

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(animation.width, animation.height) - 12
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 6
        border.color: Theme.primaryContainer
    }

    Canvas {
        id: arc
        anchors.centerIn: parent
        width: Math.min(animation.width, animation.height)
        height: width

        property color stroke: Theme.primary
        onStrokeChanged: requestPaint()

        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = 6
            context.lineCap = "round"
            context.strokeStyle = stroke
            context.beginPath()
            context.arc(width / 2, height / 2, width / 2 - 6, 0, Math.PI * 0.6)
            context.stroke()
        }

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: animation.visible
        }
    }
}
