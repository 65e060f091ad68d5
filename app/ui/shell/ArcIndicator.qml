import QtQuick
import QtQuick.Shapes

// The bump under the selected tab: the circular segment above the chord of a 46-wide circle
// centred 16 below the indicator's origin, between 225° and 315°.
Shape {
    property color color

    width: 0
    height: 0

    ShapePath {
        fillColor: color
        strokeColor: "transparent"
        strokeWidth: 15
        startX: 23 * Math.cos(Math.PI * 5 / 4)
        startY: 16 + 23 * Math.sin(Math.PI * 5 / 4)
        PathAngleArc { centerX: 0; centerY: 16; radiusX: 23; radiusY: 23; startAngle: 225; sweepAngle: 90 }
    }
}
